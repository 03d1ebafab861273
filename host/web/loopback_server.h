// A small HTTP server that only this machine can reach, on a free port and with threads of its own.
#pragma once

#include <sharekit/string.h>

#include <functional>
#include <map>
#include <memory>

namespace host {

struct HttpRequest {
  std::string method;
  std::string path;
  std::map<std::string, std::string> parameters;  // Of the query, and of a posted form.
  std::map<std::string, std::string> headers;
  std::string body;

  // Empty when it is missing.
  std::string Parameter(const std::string& name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? std::string() : found->second;
  }
};

struct HttpResponse {
  int status = 200;
  std::string contentType = "text/html; charset=utf-8";
  std::string body;
  std::string location;  // For a redirection.
};

class LoopbackServer {
 public:
  // Runs on one of the server's threads, perhaps beside another. ThreadDispatcher leads back to a window thread.
  using Handler = std::function<HttpResponse(const HttpRequest&)>;

  // Listens from here on.
  LoopbackServer();
  // Waits for the handlers that are running, so declare the server after whatever they use.
  ~LoopbackServer();

  // Answers GET and POST for a path such as "/help", or for all that begin alike with "/logos/*". The longest match
  // wins, a path without one is 404, and a route given again is replaced.
  void Route(std::string path, Handler handler);

  // 0 when the server could not listen.
  WORD Port() const;
  // "http://127.0.0.1:port" and the path.
  CZvStringW Url(std::wstring_view path = L"/") const;

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace host
