// cpp-httplib has to bring in Winsock before anything brings in windows.h.
#include <httplib.h>

#include "host/web/loopback_server.h"

#include <future>

namespace host {
namespace {

constexpr size_t kThreads = 4;
constexpr size_t kMaxBodySize = 4 * 1024 * 1024;

}  // namespace

struct LoopbackServer::State {
  Handler Find(const std::string& path) {
    const std::scoped_lock lock(mutex);
    auto route = routes.find(path);
    for (size_t length = path.size(); route == routes.end() && length > 0; --length) {
      route = routes.find(path.substr(0, length) + '*');
    }
    return route == routes.end() ? Handler() : route->second;
  }

  void Serve(const httplib::Request& request, httplib::Response& response) {
    HttpResponse answer{.status = 404};
    if (const Handler handler = Find(request.path)) {
      answer = handler({request.method,
                        request.path,
                        {request.params.begin(), request.params.end()},
                        {request.headers.begin(), request.headers.end()},
                        request.body});
    }
    response.status = answer.status;
    response.set_content(answer.body, answer.contentType);
    if (!answer.location.empty()) response.set_header("Location", answer.location);
  }

  std::mutex mutex;
  std::map<std::string, Handler> routes;
  httplib::Server server;
  WORD port = 0;
  std::future<bool> listening;
};

LoopbackServer::LoopbackServer() : m_state(std::make_unique<State>()) {
  httplib::Server& server = m_state->server;
  const auto serve = std::bind_front(&State::Serve, m_state.get());
  server.Get(".*", serve).Post(".*", serve);
  server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  server.set_payload_max_length(kMaxBodySize);
  // An idle connection would occupy one of the few threads and delay the shutdown.
  server.set_keep_alive_max_count(1);
  // On Windows the accepting thread would otherwise wake a hundred times a second for nothing.
  server.set_idle_interval(std::chrono::seconds(1));
  // The default options let another program bind the same port on Windows.
  server.set_socket_options([](socket_t) {});

  m_state->port = static_cast<WORD>(std::max(server.bind_to_any_port("127.0.0.1"), 0));
  if (m_state->port) m_state->listening = std::async(std::launch::async, &httplib::Server::listen_after_bind, &server);
}

LoopbackServer::~LoopbackServer() {
  if (!m_state->listening.valid()) return;
  // A server that has not begun to run yet ignores stop().
  while (!m_state->server.is_running() &&
         m_state->listening.wait_for(std::chrono::milliseconds(1)) == std::future_status::timeout) {
  }
  m_state->server.stop();
  m_state->listening.wait();
}

void LoopbackServer::Route(std::string path, Handler handler) {
  const std::scoped_lock lock(m_state->mutex);
  m_state->routes[std::move(path)] = std::move(handler);
}

WORD LoopbackServer::Port() const { return m_state->port; }

CZvStringW LoopbackServer::Url(std::wstring_view path) const {
  return Format(L"http://127.0.0.1:%u", Port()).append(path);
}

}  // namespace host
