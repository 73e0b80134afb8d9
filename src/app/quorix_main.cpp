// The laboratory in a window.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "lab/lab.h"
#include "platform/sdl/sdl_platform.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  try {
    quorix::platform::SdlPlatform platform;
    quorix::Lab lab(platform, std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    platform.AttachScreen(&lab.screen);
    return quorix::shell::RunProgram(lab);
  } catch (const quorix::platform::WindowUnavailable& error) {
    std::cerr << "quorix: " << error.what() << "\n";
    return 1;
  } catch (const std::exception& error) {
    // Whatever nothing inside caught is reported, not left to abort the process.
    std::cerr << "quorix: the program stopped: " << error.what() << "\n";
    return 1;
  } catch (...) {
    std::cerr << "quorix: the program stopped\n";
    return 1;
  }
}
