// The score server as a program of its own:
//   score-server --port P --db FILE [--host H] [--seed-file FILE] [--version V] [--set key=value]...
//   score-server --make-seed N [--seed-number S]      (a seed file on stdout)
// The salt and the network check's number are the settings scoreSigningKey
// and serverIdentity (environment GAME_<key> or --set key=value).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <pthread.h>

#include "OpponentSeed.h"
#include "ScoreForm.h"
#include "ScoreServer.h"
#include "platform/base/Log.h"
#include "platform/device/Settings.h"

namespace {

// The stream is a parameter because asked-for help goes to stdout, while a usage error goes to
// stderr and leaves stdout free for output.
void Usage(FILE* to) {
  std::fprintf(to,
               "usage: score-server --port P --db FILE [--host H] [--seed-file FILE] [--version V] [--set K=V]...\n"
               "       score-server --make-seed N [--seed-number S]\n"
               "  --port P         port to listen on (0: any free one, printed)\n"
               "  --db FILE        SQLite file of players, teams and scores (made when missing)\n"
               "  --host H         address to listen on (default 127.0.0.1)\n"
               "  --seed-file F    add the capture teams of F that are not stored yet\n"
               "  --version V      version text served to the game (at most the game's own)\n"
               "  --set K=V        a setting: scoreSigningKey (salt), serverIdentity (network check)\n"
               "  --make-seed N    print N generated opponents for a seed file and exit\n"
               "  --seed-number S  the generator's seed (default 1)\n");
}

// A null text, meaning the option had no value, fails like a malformed number. On failure out
// keeps its old value.
bool Number(const char* text, int64_t min, int64_t max, int64_t& out) {
  auto v = text ? scoreserver::ScoreForm::StrictInteger(text, min, max) : std::nullopt;
  if (v) out = *v;
  return v.has_value();
}

}  // namespace

int main(int argc, char** argv) {
  std::string db, host = "127.0.0.1", seedFile, version;
  // For port and makeSeed, -1 means not given. Port needs that because 0 is a valid choice.
  int64_t port = -1, makeSeed = -1, seedNumber = 1;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
    bool ok = true;
    // The comma expression stores the result in ok and then steps over the value, so the loop does
    // not read it as an option.
    if (a == "--port") ok = Number(next, 0, 65535, port), ++i;
    else if (a == "--db") ok = next, db = next ? next : "", ++i;
    else if (a == "--host") ok = next, host = next ? next : "", ++i;
    else if (a == "--seed-file") ok = next, seedFile = next ? next : "", ++i;
    else if (a == "--version") ok = next, version = next ? next : "", ++i;
    else if (a == "--make-seed") ok = Number(next, 1, 100000, makeSeed), ++i;
    else if (a == "--seed-number") ok = Number(next, 0, UINT32_MAX, seedNumber), ++i;
    else if (a == "--set") ok = next, ++i;  // read by Settings
    else if (a == "--help" || a == "-h") return Usage(stdout), 0;
    else ok = false;
    if (!ok) {
      // With a last argument of "--port" and no value, i has already reached argc, so it is held
      // to the last real argument.
      std::fprintf(stderr, "score-server: bad or incomplete option %s\n", argv[i > argc - 1 ? argc - 1 : i]);
      Usage(stderr);
      return 2;
    }
  }
  // Generating needs neither store nor settings, so it ends here, before the check for --port and
  // --db.
  if (makeSeed > 0) {
    std::fputs(scoreserver::OpponentSeed::Generate(int32_t(makeSeed), uint32_t(seedNumber)).c_str(), stdout);
    return 0;
  }
  if (port < 0 || db.empty()) {
    Usage(stderr);
    return 2;
  }
  // Settings are complete before ConfigFromSettings reads them below. The arguments come last, and
  // --set pairs are taken from the same argv the loop above merely checked.
  platform::Settings::Reset();
  platform::Settings::ApplyEnvironment();
  platform::Settings::ApplyArguments(argc, argv);

  // Signals are taken by sigwait below, never by a worker thread.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // New threads inherit the mask of the thread that makes them, so this must precede Start;
  // otherwise a worker could receive the signal and its default action would end the process.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  std::string error;
  auto server = scoreserver::ScoreServer::Create(db, scoreserver::ScoreServer::ConfigFromSettings(version), error);
  if (!server) {
    std::fprintf(stderr, "score-server: %s\n", error.c_str());
    return 1;
  }
  // Seeding precedes Start, so the first client already finds the seeded teams. An unreadable file
  // ends the program here, while the embedded server carries on without it.
  if (!seedFile.empty()) {
    int64_t added = server->SeedFromFile(seedFile, error);
    if (added < 0) {
      std::fprintf(stderr, "score-server: %s\n", error.c_str());
      return 1;
    }
    std::printf("score-server: %lld seeded team(s) added\n", static_cast<long long>(added));
  }
  if (!server->Start(host, int(port))) {
    std::fprintf(stderr, "score-server: %s\n", server->startError().c_str());
    return 1;
  }
  // Prints the bound port, which with --port 0 differs from the one asked for.
  std::printf("score-server: listening on port %d\n", server->port());
  // The program now waits for a signal, and when stdout is a pipe the line would otherwise sit in
  // the buffer, unseen by whoever needs the port.
  std::fflush(stdout);
  int signal = 0;
  sigwait(&signals, &signal);
  server->Stop();
  return 0;
}
