#include "src/bdf/writer/output_file.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "src/bdf/share/text/messages.h"
#include "src/bdf/writer/bdf_writer.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

namespace fs = std::filesystem;

// A file is known by its inode, so that no path or link leads to it unnoticed, and by when it was
// made, so that a new file that takes the inode of a removed deck is not taken for it.
using FileIdentity = std::tuple<dev_t, ino_t, std::int64_t, std::uint32_t>;

std::set<FileIdentity>& DeckFiles() {
  static std::set<FileIdentity> files;
  return files;
}

// Where an INCLUDE looked before the file that it read, by the place that each leads to, since
// there need be no file there to know it by.
std::set<fs::path>& SearchedPlaces() {
  static std::set<fs::path> places;
  return places;
}

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  struct statx status;
  if (statx(AT_FDCWD, path.c_str(), 0, STATX_INO | STATX_BTIME, &status) != 0) return std::nullopt;
  // Without a time of birth, where a file system keeps none, the inode alone has to do.
  const bool born = (status.stx_mask & STATX_BTIME) != 0;
  return FileIdentity(makedev(status.stx_dev_major, status.stx_dev_minor), status.stx_ino,
                      born ? status.stx_btime.tv_sec : 0, born ? status.stx_btime.tv_nsec : 0);
}

// Where the links lead, whether there is a file yet or not. None for what cannot be replaced.
std::optional<fs::path> ReplaceableFile(fs::path path) {
  std::error_code error;
  const fs::file_type type = fs::status(path, error).type();
  if (type != fs::file_type::regular && type != fs::file_type::not_found) return std::nullopt;
  while (fs::is_symlink(path, error)) {
    // Such a link, which /dev/stdout leads to, stands for a file that somebody holds open.
    if (fs::canonical(path.parent_path(), error).native().starts_with("/proc/")) {
      return std::nullopt;
    }
    path = path.parent_path() / fs::read_symlink(path, error);
  }
  return path;
}

// The place that a path leads to, through links, whether there is a file yet or not.
fs::path PlaceOf(fs::path path) {
  std::error_code error;
  constexpr int kMostLinks = 40;  // as the kernel follows
  for (int link = 0; link < kMostLinks && fs::is_symlink(path, error); ++link) {
    path = path.parent_path() / fs::read_symlink(path, error);
  }
  path = fs::absolute(path, error);
  const fs::path place = fs::weakly_canonical(path, error);
  return error ? path.lexically_normal() : place;
}

// Read by a signal handler, which may interrupt any write to it.
char draftOnDisk[PATH_MAX];

void NoteDraft(const fs::path& draft) {
  const std::string& path = draft.native();
  if (path.size() >= sizeof draftOnDisk) return;  // open() would have refused such a path
  draftOnDisk[0] = '\0';
  std::atomic_signal_fence(std::memory_order_seq_cst);
  std::copy(path.begin() + 1, path.end(), draftOnDisk + 1);
  draftOnDisk[path.size()] = '\0';
  std::atomic_signal_fence(std::memory_order_seq_cst);
  draftOnDisk[0] = path.front();
}

void ForgetDraft() {
  draftOnDisk[0] = '\0';
  std::atomic_signal_fence(std::memory_order_seq_cst);
}

// Async-signal-safe. The action is the default again by now, and the signal, which waits until
// this returns, then ends the process as it would have without the draft.
extern "C" void RemoveDraftAndEnd(int signal) {
  if (draftOnDisk[0] != '\0') unlink(draftOnDisk);
  raise(signal);
}

// The signals whose default ends the process and that come from outside it: a terminal that
// closes, a user, a batch system's timers and limits, a closed pipe. The signals of a fault are
// left to the host and its debugger, and SIGKILL cannot be caught.
std::vector<int> EndingSignals() {
  std::vector<int> signals = {SIGHUP,  SIGINT,    SIGQUIT, SIGPIPE,   SIGALRM,
                              SIGTERM, SIGUSR1,   SIGUSR2, SIGSTKFLT, SIGPOLL,
                              SIGPROF, SIGVTALRM, SIGXCPU, SIGXFSZ,   SIGPWR};
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) signals.push_back(signal);
  return signals;
}

// While a draft may be on the disk, each of those signals that would end the process removes the
// draft first. One that the host ignores or handles itself is left to the host, since a handler may
// not end the process at all, and every signal gets the host's action back afterwards.
class RemovingDraftOnSignal {
 public:
  RemovingDraftOnSignal() {
    struct sigaction removing = {};
    removing.sa_handler = RemoveDraftAndEnd;
    removing.sa_flags = SA_RESETHAND;
    sigemptyset(&removing.sa_mask);
    for (const int signal : Signals()) {
      struct sigaction& before = before_[signal];
      taken_[signal] = sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_DFL &&
                       (before.sa_flags & SA_SIGINFO) == 0 &&
                       sigaction(signal, &removing, nullptr) == 0;
    }
  }
  RemovingDraftOnSignal(const RemovingDraftOnSignal&) = delete;
  RemovingDraftOnSignal& operator=(const RemovingDraftOnSignal&) = delete;
  ~RemovingDraftOnSignal() {
    for (const int signal : Signals()) {
      struct sigaction now = {};
      // Unless the host has set an action of its own in the meantime.
      if (taken_[signal] && sigaction(signal, nullptr, &now) == 0 &&
          now.sa_handler == RemoveDraftAndEnd) {
        sigaction(signal, &before_[signal], nullptr);
      }
    }
  }

 private:
  // Worked out once, as a destructor must not ask for memory.
  static const std::vector<int>& Signals() {
    static const std::vector<int> signals = EndingSignals();
    return signals;
  }

  std::array<struct sigaction, NSIG> before_ = {};
  std::array<bool, NSIG> taken_ = {};
};

// One deck is written at a time.
std::optional<RemovingDraftOnSignal> removingDraft;

// Puts what was written to the file or folder on the disk, so that neither a crash nor a loss of
// power can leave an empty deck in the place of the old one.
bool Flush(const fs::path& path, int flags) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
  if (file < 0) return false;
  const bool flushed = fsync(file) == 0 || errno == EINVAL;  // EINVAL: it cannot be flushed
  close(file);
  return flushed;
}

}  // namespace

void NoteDeckFiles(const std::vector<std::string>& paths,
                   const std::vector<std::string>& searched) {
  for (const std::string& path : paths) {
    if (const auto identity = IdentityOf(path)) DeckFiles().insert(*identity);
  }
  for (const std::string& path : searched) SearchedPlaces().insert(PlaceOf(path));
}

OutputFile::~OutputFile() {
  QxBdfWriter::GetStream().close();
  if (!draft_.empty()) unlink(draft_.c_str());
  ForgetDraft();
  removingDraft.reset();
}

bool OutputFile::Open() {
  if (IsDeckFile()) {
    const MessageSubject subject(path_);
    ReportError(Message::OutputIsDeckFile);
    return false;
  }
  if (WouldBeIncluded()) {
    const MessageSubject subject(path_);
    ReportError(Message::OutputWouldBeIncluded);
    return false;
  }
  if (const std::optional<fs::path> target = ReplaceableFile(path_)) {
    target_ = *target;
    return OpenBesideTarget();
  }
  QxBdfWriter::GetStream().open(path_, std::ios::out);
  return QxBdfWriter::GetStream() || Fail("cannot be opened for writing");
}

bool OutputFile::OpenBesideTarget() {
  struct stat old;
  const bool exists = stat(target_.c_str(), &old) == 0;
  // Renaming would also replace a file that is protected against writing.
  if (exists && faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) {
    return Fail("cannot be opened for writing");
  }

  removingDraft.emplace();
  // Worked out now, as nothing may ask for memory once the deck has taken its place.
  folder_ = target_.parent_path().empty() ? "." : target_.parent_path();
  for (int attempt = 0; draft_.empty(); ++attempt) {
    fs::path draft = target_.parent_path() / (".deck-" + std::to_string(getpid()) + "-" +
                                              std::to_string(attempt) + ".part");
    // Noted first, so that no signal can come between the draft and its note. A file of that name
    // that is there already can only be one that an earlier process of this number left.
    NoteDraft(draft);
    const int file =
        open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
    if (file >= 0) {
      close(file);
      draft_ = std::move(draft);
      continue;
    }
    ForgetDraft();
    if (errno != EEXIST) {
      return Fail(exists ? "cannot be replaced, as its folder takes no new file"
                         : "cannot be opened for writing");
    }
  }
  // Not truncated: some file systems would then write it out at once when it is closed.
  QxBdfWriter::GetStream().open(draft_, std::ios::in | std::ios::out);
  if (!QxBdfWriter::GetStream()) return Fail("cannot be opened for writing");
  if (!exists) return true;

  // Only root may give a file away, but any member of its group may keep that.
  [[maybe_unused]] const bool kept = chown(draft_.c_str(), old.st_uid, old.st_gid) == 0 ||
                                     chown(draft_.c_str(), -1, old.st_gid) == 0;
  std::error_code notOnEveryFileSystem;
  fs::permissions(draft_, static_cast<fs::perms>(old.st_mode) & fs::perms::mask,
                  notOnEveryFileSystem);
  return true;
}

bool OutputFile::IsDeckFile() const {
  const auto identity = IdentityOf(path_);
  return identity && DeckFiles().contains(*identity);
}

bool OutputFile::WouldBeIncluded() const {
  return !SearchedPlaces().empty() && SearchedPlaces().contains(PlaceOf(path_));
}

bool OutputFile::Close() {
  QxBdfWriter::GetStream().close();
  if (!QxBdfWriter::GetStream()) return Fail("cannot be written");
  return draft_.empty() || Flush(draft_, 0) || Fail("cannot be written");
}

bool OutputFile::Commit() {
  if (!draft_.empty() && std::rename(draft_.c_str(), target_.c_str()) != 0) {
    return Fail("cannot be replaced");
  }
  // Only now: a draft that has taken its place is gone, and one that has not must still go.
  ForgetDraft();
  if (draft_.empty()) return true;
  draft_.clear();
  // The deck has taken its place by now; a folder that cannot be flushed only makes that less sure
  // to outlast a crash, so it fails nothing.
  [[maybe_unused]] const bool onDisk = Flush(folder_, O_DIRECTORY);
  return true;
}

bool OutputFile::Fail(const char* failure) const {
  const std::string reason = std::strerror(errno);
  const MessageSubject subject(path_);
  ReportError(failure + (": " + reason));
  return false;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
