// The one safe write: a file is replaced whole or not at all, a failed write
// leaves no file where none was and no temporary file anywhere, the failure
// is reported with its cause, and a replaced file keeps what it was.
#include "fileio/SafeFileWriter.h"

#include "fileio/WriteFailureReason.h"

#include "AsUnprivilegedUser.h"
#include "FileSizeLimit.h"
#include "SmallFilesystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kalvio {
namespace {

namespace fs = std::filesystem;

// It ends in \r\n, so the byte comparisons see a change to line endings as well as to text.
const std::string kOld = "old contents\r\n";
// At 40,000 bytes, the replacement takes several calls under most of the short-write cases below.
const std::string kNew(40000, 'n');

class SafeFileWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp fills in the six X's in place and creates the folder, so pattern then holds the
        // folder's name.
        char pattern[] = "/tmp/kalvio-writer-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        // Owner rights are added back first because one test leaves the folder at 0555, where its
        // entries could not be removed; errors are ignored so that cleanup never fails a test.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(dir_, ignored);
    }

    std::string path(const std::string &name = "out.txt") const { return dir_ + "/" + name; }

    static void put(const std::string &file, const std::string &bytes)
    {
        // Writes directly, not through SafeFileWriter, to set up an existing file; binary and
        // trunc keep the bytes exactly as given.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
        ASSERT_TRUE(out.good()) << file;
    }

    static std::string contents(const std::string &file)
    {
        std::ifstream in(file, std::ios::binary);
        // A file that cannot be opened reads as "<absent>", which none of the contents used here
        // equals, the empty string included.
        if (!in)
            return "<absent>";
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const auto &entry : fs::directory_iterator(dir_))
            names.push_back(entry.path().filename().string());
        // directory_iterator gives no set order, so the names are sorted before vectors are
        // compared; dot-named files are listed like any other.
        std::sort(names.begin(), names.end());
        return names;
    }

    static mode_t modeOf(const std::string &file)
    {
        struct stat info {};
        // lstat reports a link itself rather than its target; a missing file gives 0.
        return ::lstat(file.c_str(), &info) == 0 ? info.st_mode : 0;
    }

    std::string dir_;
};

TEST_F(SafeFileWriterTest, CreatesAndReplacesWholeFiles)
{
    for (const std::string &bytes : {std::string("first"), std::string(300 * 1024, 'x'), std::string()}) {
        const auto outcome = SafeFileWriter::write(path(), bytes);
        EXPECT_TRUE(outcome.ok) << outcome.reason;
        EXPECT_TRUE(outcome.reason.empty());
        EXPECT_EQ(contents(path()), bytes);
    }
    EXPECT_EQ(entries(), std::vector<std::string>{"out.txt"}) << "no temporary file is left";
}

// Each write call of the disk stand-in: how many bytes it takes of what it
// is asked (-1: it fails with `error`), in turn; the last entry repeats.
struct ShortWriteCase {
    const char *name;
    std::vector<long> accepts;
    int error;
    bool ok;
    std::string_view reason;
};

void PrintTo(const ShortWriteCase &c, std::ostream *out)
{
    *out << c.name;
}

// Runs the replacement with an injected write(2) that takes fewer bytes than asked, fails, or is
// interrupted, as each case lists.
class ShortWriteTest : public SafeFileWriterTest, public ::testing::WithParamInterface<ShortWriteCase> {
protected:
    // A write(2) that takes no more than the case allows; bytes it takes
    // reach the file.
    SafeFileWriter writer()
    {
        // Reset so that each new writer starts at the first entry of the case's list.
        calls_ = 0;
        return SafeFileWriter([this](int fd, const void *bytes, std::size_t count) -> ssize_t {
            const ShortWriteCase &c = GetParam();
            // The index stops at the last entry, so that entry repeats: {7} takes 7 bytes on every
            // call, while {1000, 3000, -1} takes 1,000 and then 3,000 bytes and fails on every
            // later call.
            const long accept = c.accepts[std::min<std::size_t>(calls_++, c.accepts.size() - 1)];
            // A negative entry fails the call with the case's errno; an entry of 0 makes the call
            // return 0 with nothing written, and this function sets no errno then.
            if (accept < 0) {
                errno = c.error;
                return -1;
            }
            // Bytes that are taken really reach the file, so the writer can see a shortfall only
            // through the count returned.
            return ::write(fd, bytes, std::min<std::size_t>(count, static_cast<std::size_t>(accept)));
        });
    }

    std::size_t calls_ = 0;
};

TEST_P(ShortWriteTest, EveryByteIsCountedAndAShortfallIsAFailure)
{
    const ShortWriteCase &c = GetParam();
    put(path("old.txt"), kOld);
    for (const char *name : {"old.txt", "new.txt"}) {
        SCOPED_TRACE(name);
        // A fresh writer for each name, so old.txt and new.txt each meet the case's calls from the
        // first entry.
        const auto outcome = writer().replace(path(name), kNew);
        EXPECT_EQ(outcome.ok, c.ok) << outcome.reason;
        EXPECT_EQ(outcome.reason, c.reason);
        // A success expects no error; a failing case expects the errno that its injected write
        // set.
        EXPECT_EQ(outcome.error, c.ok || c.error == EINTR ? 0 : c.error);
        // On failure old.txt must keep its bytes and new.txt must stay absent.
        const std::string before = std::string(name) == "old.txt" ? kOld : "<absent>";
        EXPECT_EQ(contents(path(name)), c.ok ? kNew : before);
    }
    // Only a success adds new.txt, and no case may leave a temporary file.
    const std::vector<std::string> expected =
        c.ok ? std::vector<std::string>{"new.txt", "old.txt"} : std::vector<std::string>{"old.txt"};
    EXPECT_EQ(entries(), expected) << "no temporary file is left";
}

// SevenBytesAtATime needs 5,715 calls for 40,000 bytes (5,714 of 7 bytes and one of 2) and must
// still succeed. InterruptedThenWhole fails once with EINTR, then takes the rest in one call.
// FullAfterSomeBytes has 4,000 bytes in the file when the write fails.
INSTANTIATE_TEST_SUITE_P(
    Disks, ShortWriteTest,
    ::testing::Values(
        ShortWriteCase{"SevenBytesAtATime", {7}, 0, true, ""},
        ShortWriteCase{"InterruptedThenWhole", {-1, 1 << 20}, EINTR, true, ""},
        ShortWriteCase{"FullAfterSomeBytes", {1000, 3000, -1}, ENOSPC, false, "空き容量不足"},
        ShortWriteCase{"QuotaAfterSomeBytes", {4096, -1}, EDQUOT, false, "空き容量不足"},
        ShortWriteCase{"SizeLimitAfterSomeBytes", {4096, -1}, EFBIG, false, "ファイルが大きすぎます"},
        ShortWriteCase{"FailsAtOnce", {-1}, EIO, false, "入出力エラー"},
        ShortWriteCase{"TakesNothingAndSaysNothing", {1000, 0}, 0, false, WriteFailureReason::kWriteStopped}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SafeFileWriterTest, AReplacedFileKeepsItsPermissions)
{
    const struct {
        const char *name;
        mode_t mode;
    } cases[] = {{"private.txt", 0600}, {"shared.txt", 0664}, {"readonly.txt", 0444}, {"odd.txt", 0751}};
    for (const auto &c : cases) {
        put(path(c.name), kOld);
        ASSERT_EQ(::chmod(path(c.name).c_str(), c.mode), 0);
        const auto outcome = SafeFileWriter::write(path(c.name), kNew, {.replaceReadOnly = true});
        EXPECT_TRUE(outcome.ok) << c.name << ": " << outcome.reason;
        EXPECT_EQ(contents(path(c.name)), kNew) << c.name;
        // The 07777 mask includes the set-id and sticky bits, so the replacement must not add any
        // of them either.
        EXPECT_EQ(modeOf(path(c.name)) & 07777, c.mode) << c.name;
    }
    // A new file gets the usual permissions under the user's umask.
    const mode_t previous = ::umask(027);
    // Under umask 027, 0666 & ~027 gives 0640; the old umask is restored at once so that later
    // tests are unaffected.
    EXPECT_TRUE(SafeFileWriter::write(path("new.txt"), kNew).ok);
    ::umask(previous);
    EXPECT_EQ(modeOf(path("new.txt")) & 07777, 0640u);
}

TEST_F(SafeFileWriterTest, RootKeepsTheReplacedFilesOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file another owner";
    constexpr uid_t nobody = 65534;
    put(path(), kOld);
    // The file goes to an owner and group other than root's, so the checks at the end show that
    // these were carried over rather than taken from the writing process.
    ASSERT_EQ(::chown(path().c_str(), nobody, nobody), 0);
    ASSERT_EQ(::chmod(path().c_str(), 0640), 0);
    ASSERT_TRUE(SafeFileWriter::write(path(), kNew).ok);
    struct stat info {};
    ASSERT_EQ(::stat(path().c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, nobody);
    EXPECT_EQ(info.st_gid, nobody);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// Without the user's consent a file the user may not write stays; the
// settings file is written so.  With it, a writable folder lets it be
// replaced, and a read-only folder refuses anyway.
TEST_F(SafeFileWriterTest, AReadOnlyFileIsReplacedOnlyWithConsent)
{
    put(path("file.txt"), kOld);
    ASSERT_EQ(::chmod(path("file.txt").c_str(), 0444), 0);
    // The folder is open to every user, so the unprivileged writer may create its temporary file
    // there, and only the file's own mode stands in the way.
    ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);
    // The lambda reports by code: 1 if the file was written without consent, 2 if it was not
    // replaced with consent; kNoUnprivilegedUser comes back when the lambda cannot run as such a
    // user.
    const int status = test::asUnprivilegedUser([&] {
        const auto refused = SafeFileWriter::write(path("file.txt"), kNew);
        if (refused.ok || refused.reason != "権限なし" || contents(path("file.txt")) != kOld)
            return 1;
        const auto agreed = SafeFileWriter::write(path("file.txt"), kNew, {.replaceReadOnly = true});
        // The consented replacement must also keep the file's 0444 mode.
        if (!agreed.ok || contents(path("file.txt")) != kNew || (modeOf(path("file.txt")) & 07777) != 0444)
            return 2;
        return 0;
    });
    if (status == test::kNoUnprivilegedUser)
        GTEST_SKIP() << "running as root without the user nobody, so permissions do not apply";
    EXPECT_EQ(status, 0) << "1: written without consent, 2: not replaced with it";

    // At 0555 only root may create, rename or remove entries in the folder, so the save is refused
    // even with consent.
    ASSERT_EQ(::chmod(dir_.c_str(), 0555), 0);
    const int inReadOnlyFolder = test::asUnprivilegedUser([&] {
        const auto outcome = SafeFileWriter::write(path("file.txt"), kOld, {.replaceReadOnly = true});
        return !outcome.ok && outcome.reason == "権限なし" ? 0 : 1;
    });
    EXPECT_EQ(inReadOnlyFolder, 0);
    // The file still holds kNew from the consented save above, and no temporary file is left.
    EXPECT_EQ(contents(path("file.txt")), kNew);
    EXPECT_EQ(entries(), std::vector<std::string>{"file.txt"});
}

TEST_F(SafeFileWriterTest, TargetsThatAreNoFileToReplaceAreRefusedAndLeftAsTheyWere)
{
    ASSERT_TRUE(fs::create_directory(path("folder")));
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0644), 0);
    // Binding the socket to a path creates a socket file in the folder.
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // address is zeroed and at most one byte less than sun_path's size is copied, so the path
    // stays null-terminated.
    path("socket").copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    std::vector<std::string> special = {"fifo", "socket"};
    // A device node of our own (the null device's numbers) stands in for
    // /dev/null, which root would otherwise have replaced.
    if (::geteuid() == 0 && ::mknod(path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        special.push_back("null");
    put(path("real.txt"), kOld);
    // Adds a link to nowhere, two links to each other, a link to the folder and one to the FIFO;
    // each is refused for what it finally leads to.
    fs::create_symlink(path("missing/nothing.txt"), path("dangling"));
    fs::create_symlink(path("loop-b"), path("loop-a"));
    fs::create_symlink(path("loop-a"), path("loop-b"));
    fs::create_symlink(path("folder"), path("folder-link"));
    fs::create_symlink(path("fifo"), path("fifo-link"));
    // A snapshot of every entry, compared at the end to show that nothing was created, removed or
    // replaced.
    const std::vector<std::string> before = entries();

    struct Case {
        std::string target;
        std::string_view reason;
    };
    // real.txt/out.txt has a file rather than a folder as its parent and counts as a missing
    // folder; the 300-byte name is over the 255-byte name limit; folder/ with its trailing slash
    // is still the folder.
    std::vector<Case> cases = {
        {path("folder"), WriteFailureReason::kFolderTaken},
        {path("folder-link"), WriteFailureReason::kFolderTaken},
        {path("fifo-link"), WriteFailureReason::kSpecialFile},
        {path("dangling"), WriteFailureReason::kDanglingLink},
        {path("loop-a"), WriteFailureReason::kLinkLoop},
        {path("gone/out.txt"), "フォルダーがない"},
        {path("real.txt/out.txt"), "フォルダーがない"},
        {path(std::string(300, 'n')), "ファイル名が長すぎます"},
        {"", WriteFailureReason::kNoFileName},
        {path("folder/"), WriteFailureReason::kFolderTaken},
    };
    for (const std::string &name : special)
        cases.push_back({path(name), WriteFailureReason::kSpecialFile});
    for (const Case &c : cases) {
        const auto outcome = SafeFileWriter::write(c.target, kNew);
        EXPECT_FALSE(outcome.ok) << c.target;
        EXPECT_EQ(outcome.reason, c.reason) << c.target;
    }
    ::close(sock);
    EXPECT_EQ(entries(), before);
    EXPECT_TRUE(S_ISFIFO(modeOf(path("fifo"))));
    // The dangling link stays a link, and the folder it names is not created.
    EXPECT_TRUE(fs::is_symlink(path("dangling")));
    EXPECT_FALSE(fs::exists(path("missing")));
}

// /proc takes no new file and says ENOENT, as for a missing folder: the
// reason must not say the folder is missing when it is there.
TEST(SafeFileWriterProcTest, AFolderThatTakesNoNewFileIsNotCalledMissing)
{
    std::error_code ignored;
    if (!fs::is_directory("/proc/self", ignored))
        GTEST_SKIP() << "no /proc here";
    struct Case {
        std::string target;
        std::string_view reason;
    };
    // Both /proc and /proc/self exist, so writing under them must give kNoNewFiles; a folder that
    // does not exist there still gives the missing-folder text.
    const std::vector<Case> cases = {
        {"/proc/kalvio.csv", WriteFailureReason::kNoNewFiles},
        {"/proc/self/kalvio.csv", WriteFailureReason::kNoNewFiles},
        {"/proc/kalvio-no-such-folder/kalvio.csv", "フォルダーがない"},
    };
    for (const Case &c : cases) {
        const auto outcome = SafeFileWriter::write(c.target, "x");
        EXPECT_FALSE(outcome.ok) << c.target;
        EXPECT_EQ(outcome.reason, c.reason) << c.target;
        // No refused target may exist afterwards.
        EXPECT_FALSE(fs::exists(c.target, ignored)) << c.target;
    }
}

TEST_F(SafeFileWriterTest, ALinkToAFileWritesThatFileAndStaysALink)
{
    fs::create_directory(path("elsewhere"));
    put(path("elsewhere/real.txt"), kOld);
    ASSERT_EQ(::chmod(path("elsewhere/real.txt").c_str(), 0640), 0);
    // The link's target is relative and is resolved from the link's own folder; link-to-link adds
    // a second hop.
    fs::create_symlink("elsewhere/real.txt", path("link.txt"));
    fs::create_symlink("link.txt", path("link-to-link.txt"));
    for (const char *link : {"link.txt", "link-to-link.txt"}) {
        const std::string bytes = std::string("through ") + link;
        EXPECT_TRUE(SafeFileWriter::write(path(link), bytes).ok) << link;
        EXPECT_TRUE(fs::is_symlink(path(link))) << link;
        EXPECT_EQ(contents(path("elsewhere/real.txt")), bytes);
    }
    // The real file keeps its 0640 mode after both saves.
    EXPECT_EQ(modeOf(path("elsewhere/real.txt")) & 07777, 0640u);
    // elsewhere holds only real.txt, so no temporary file is left beside the real file.
    EXPECT_EQ(std::distance(fs::directory_iterator(path("elsewhere")), fs::directory_iterator()), 1);
}

// The longest names a folder takes still leave room for the temporary name.
TEST_F(SafeFileWriterTest, LongAndNonAsciiNames)
{
    const std::string japanese = "返済予定表_元利均等_30000000円";
    std::string longest;
    // Copies are added while they fit in 255 bytes, with size() counting UTF-8 bytes, and x's then
    // pad the name to exactly 255.
    while (longest.size() + japanese.size() <= 255)
        longest += japanese;
    longest += std::string(255 - longest.size(), 'x');
    for (const std::string &name : {japanese, longest}) {
        EXPECT_TRUE(SafeFileWriter::write(path(name), kNew).ok) << name.size();
        EXPECT_EQ(contents(path(name)), kNew);
        const std::string prefix = SafeFileWriter::temporaryPrefix(name);
        // Even for a 255-byte name, the temporary name (prefix plus random part) must fit in 255
        // bytes.
        EXPECT_LE(prefix.size() + SafeFileWriter::kRandomPartLength, 255u);
    }
    EXPECT_EQ(entries().size(), 2u);
}

TEST_F(SafeFileWriterTest, TemporaryFilesOfAKilledWriterGoAtTheNextSave)
{
    put(path(), kOld);
    const std::string prefix = SafeFileWriter::temporaryPrefix("out.txt");
    ASSERT_EQ(prefix, ".out.txt.kalvio-");
    // Left by a writer that died, held by one at work, and names that only
    // look alike: only the first goes.
    put(path(prefix + "Dead01"), "stale");
    put(path(prefix + "Busy01"), "being written");
    // Each of these differs from the leftover that goes in one way: a shorter tail, a ! in the
    // tail, a longer tail, another base name, no leading dot, or a suffix after the tail.
    const std::vector<std::string> others = {prefix + "short",        prefix + "Dead0!",
                                             prefix + "Dead012",      ".other.txt.kalvio-Dead01",
                                             "out.txt.kalvio-Dead01", ".out.txt.kalvio-Dead01.bak"};
    for (const std::string &name : others)
        put(path(name), "not ours");
    const int busy = ::open(path(prefix + "Busy01").c_str(), O_RDONLY | O_CLOEXEC);
    // An exclusive flock on Busy01 is held through the save, and that file must survive it.
    ASSERT_EQ(::flock(busy, LOCK_EX), 0);

    EXPECT_TRUE(SafeFileWriter::write(path(), kNew).ok);
    ::close(busy);
    // Only the unlocked leftover is removed; the locked file and the look-alikes stay as they
    // were.
    EXPECT_FALSE(fs::exists(path(prefix + "Dead01")));
    EXPECT_TRUE(fs::exists(path(prefix + "Busy01")));
    for (const std::string &name : others)
        EXPECT_EQ(contents(path(name)), "not ours") << name;
    EXPECT_EQ(contents(path()), kNew);
}

// A writer killed in the middle of its write (by kill -9) leaves its
// temporary file; the next save of the name removes it.
TEST_F(SafeFileWriterTest, AWriterKilledWhileWritingLeavesNothingAfterTheNextSave)
{
    put(path(), kOld);
    // The child writes one byte to this pipe once its first 100 bytes are in the temporary file,
    // so the kill comes in the middle of the write.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        // The injected write puts 100 bytes into the file, signals the parent and then waits
        // forever, so replace never returns in the child.
        const SafeFileWriter stuck([&](int fd, const void *bytes, std::size_t) -> ssize_t {
            const ssize_t written = ::write(fd, bytes, 100);
            [[maybe_unused]] const ssize_t told = ::write(ready[1], "x", 1);
            ::pause();
            return written;
        });
        stuck.replace(path(), kNew);
        ::_exit(0);
    }
    ::close(ready[1]);
    char signal = 0;
    // Blocks until the child has written its first 100 bytes.
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // SIGKILL cannot be caught, so the writer cleans up nothing: out.txt with its old bytes and
    // the temporary file both remain.
    ASSERT_EQ(entries().size(), 2u) << "the killed writer's temporary file is there";
    EXPECT_EQ(contents(path()), kOld);

    // The next save of the same name removes the leftover as well as replacing out.txt.
    EXPECT_TRUE(SafeFileWriter::write(path(), kNew).ok);
    EXPECT_EQ(entries(), std::vector<std::string>{"out.txt"});
    EXPECT_EQ(contents(path()), kNew);
}

// Files may not grow at all: small and large writes fail alike, for a file
// that exists and one that does not, with the size limit as the reason.
TEST_F(SafeFileWriterTest, AFileThatCannotGrowIsNeitherEmptiedNorCreated)
{
    put(path("old.txt"), kOld);
    for (const char *name : {"old.txt", "new.txt"}) {
        for (const std::string &bytes :
             {std::string("[form]\nform1.top=10\n"), std::string(256 * 1024, 'y')}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(bytes.size()));
            // The lambda reports by code, and a refusal counts only when it carries both the
            // size-limit reason and EFBIG.
            const int status = test::underFileSizeLimit([&] {
                const auto outcome = SafeFileWriter::write(path(name), bytes);
                if (outcome.ok)
                    return 1;
                return outcome.reason == "ファイルが大きすぎます" && outcome.error == EFBIG ? 0 : 2;
            });
            EXPECT_EQ(status, 0)
                << "0: refused with the size limit as its reason, 1: reported success, 2: another reason";
            // After each attempt, old.txt is unchanged and no new or temporary file exists.
            EXPECT_EQ(contents(path("old.txt")), kOld);
            EXPECT_EQ(entries(), std::vector<std::string>{"old.txt"});
        }
    }
}

// A real small disk filled to several levels: every save that does not fit
// fails with the full disk as its reason and leaves the old file and no
// temporary file; one that fits succeeds.
TEST_F(SafeFileWriterTest, AFullDiskAtEveryLevelKeepsTheOldFile)
{
    const std::string disk = path("disk");
    ASSERT_TRUE(fs::create_directory(disk));
    // The 6,000-byte old file stays on the disk while the 20,000 new bytes are written beside it,
    // so the new bytes need free space of their own.
    const std::string old = std::string(6000, 'o');
    const std::string bytes(20000, 'b');
    // Only the level with 40,960 bytes free may hold the 20,000 new bytes; with 16,384 bytes free
    // or less the save must fail.
    for (const long leaveFree : {0L, 4096L, 8192L, 16384L, 40960L}) {
        SCOPED_TRACE("free " + std::to_string(leaveFree));
        // Codes from 10 up name the step that went wrong: 10 means the disk could not be filled,
        // 11 that the folder does not hold exactly its two entries, 12 a reported success with
        // other bytes, 13 a failure that changed the old file, and 14 another reason.
        const int status = test::onSmallFilesystem(disk, "64k", [&] {
            const std::string file = disk + "/saved.csv";
            put(file, old);
            if (!test::fillFilesystem(disk + "/filler", leaveFree))
                return 10;
            const auto outcome = SafeFileWriter::write(file, bytes);
            const int files =
                static_cast<int>(std::distance(fs::directory_iterator(disk), fs::directory_iterator()));
            if (files != 2)
                return 11;
            if (outcome.ok)
                return contents(file) == bytes ? 1 : 12;
            if (contents(file) != old)
                return 13;
            return outcome.reason == "空き容量不足" ? 0 : 14;
        });
        // GTEST_SKIP ends the whole test, so no later level runs once mounting fails.
        if (status == test::kNoSmallFilesystem)
            GTEST_SKIP() << "cannot mount a small tmpfs here (neither root nor a user namespace)";
        EXPECT_EQ(status, leaveFree >= 40960 ? 1 : 0)
            << "0: refused as a full disk, 1: written whole, 10+: see the attempt";
    }
}

} // namespace
} // namespace kalvio
