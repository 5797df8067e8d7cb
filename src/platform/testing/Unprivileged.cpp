/*
 * Builds a command prefix that makes root obey file permissions, and probes whether they hold.
 */
#include "platform/testing/Unprivileged.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/testing/TempFolder.h"

namespace platform {

std::string Unprivileged::CommandPrefix() {
  if (::geteuid() != 0) return "";
  // Root passes permission checks through dac_override, so that capability is dropped.
  return "setpriv --bounding-set -dac_override --inh-caps -dac_override -- ";
}

bool Unprivileged::PermissionsHold() {
  TempFolder folder("unprivileged");
  // Without write permission on the folder, creating the probe file should be refused.
  if (::chmod(folder.path().c_str(), 0555) != 0) return false;
  const std::string probe = CommandPrefix() + "sh -c 'touch " + folder.File("probe") + "' 2>/dev/null";
  const bool refused = std::system(probe.c_str()) != 0 && ::access(folder.File("probe").c_str(), F_OK) != 0;
  ::chmod(folder.path().c_str(), 0755);
  return refused;
}

}  // namespace platform
