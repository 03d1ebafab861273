// The entry point of every test program.

#include <gmock/gmock.h>

#include <cstdio>

int main(int argc, char** argv) {
  // What a test has printed must not be lost in a buffer when it crashes or is ended for hanging.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
