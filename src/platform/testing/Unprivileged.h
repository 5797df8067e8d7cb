#pragma once
// Child processes that meet file permissions as a user does: run as root, a
// command is prefixed so it runs without the capability that lets root write
// any file (CAP_DAC_OVERRIDE, dropped from its bounding set); for another
// user the prefix is empty. Tests of read-only folders and files need it, as
// CI and developers may run them as root.
#include <string>

namespace platform {

class Unprivileged {
 public:
  // "" or "setpriv ... " to put before a shell command.
  static std::string CommandPrefix();
  // Whether a prefixed command is refused a write in a read-only folder
  // (false when the machine cannot drop the capability): tests skip then.
  static bool PermissionsHold();
};

}  // namespace platform
