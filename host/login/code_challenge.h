// Asks for the characters in a picture, with a new picture each time, until they are right or the user gives up.
#pragma once

#include "host/login/challenge.h"

namespace host {

class CodeChallenge : public Challenge {
 public:
  void Run(const DirectoryAccount& account, Finish finish) override;
};

}  // namespace host
