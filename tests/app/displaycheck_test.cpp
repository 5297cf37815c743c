// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// quorvel's display check in-process: the plug-ins Qt tries for each environment, the Wayland
// socket libwayland would connect to, whether real sockets, files and folders answer, and the
// verdict over the plug-ins in order.

#include "app/displaycheck.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

using quorvel::app::DisplayEnvironment;
using quorvel::app::DisplayProbes;

// A row gives an environment and the plug-ins expected for it; the vectors are compared whole, so
// their order counts as well.
struct PlatformsCase {
    std::string name;
    // A variable left out is unset, which is not the same as one set to "". The designated
    // initialisers have to follow the order in which DisplayEnvironment declares its members.
    DisplayEnvironment environment;
    std::vector<std::string> platforms;
};

// Lets GoogleTest name the row in a failure instead of dumping its bytes.
void PrintTo(const PlatformsCase& c, std::ostream* os) {
    *os << c.name;
}

class PlatformsToTry : public testing::TestWithParam<PlatformsCase> {};

TEST_P(PlatformsToTry, InQtsOrder) {
    EXPECT_EQ(quorvel::app::platformsToTry(GetParam().environment), GetParam().platforms);
}

// A set platform replaces the default choice, even when empty: "" gives no plug-in, while an unset
// one gives at least xcb. The list is split at semicolons, arguments after a name are dropped,
// empty entries are skipped and names become lower case, so "Wayland-EGL:foo=1;;XCB" gives
// wayland-egl and xcb. Colons in front of a name are skipped too: ":;:xcb:" gives xcb alone.
INSTANTIATE_TEST_SUITE_P(
    DisplayCheck, PlatformsToTry,
    testing::Values(
        PlatformsCase{"NothingSetXAlone", {}, {"xcb"}},
        PlatformsCase{
            "WaylandDisplayWaylandThenX", {.waylandDisplay = "wayland-1"}, {"wayland", "xcb"}},
        PlatformsCase{"WaylandDisplayEmptyCountsAsSet", {.waylandDisplay = ""}, {"wayland", "xcb"}},
        PlatformsCase{
            "WaylandSessionWithoutWaylandDisplay", {.sessionType = "wayland"}, {"wayland", "xcb"}},
        PlatformsCase{"XSession", {.sessionType = "x11"}, {"xcb"}},
        PlatformsCase{"PlatformNamedWaylandDisplayAside",
                      {.platform = "xcb", .waylandDisplay = "wayland-1"},
                      {"xcb"}},
        PlatformsCase{"ListWithArgumentsInAnyCase",
                      {.platform = "Wayland-EGL:foo=1;;XCB"},
                      {"wayland-egl", "xcb"}},
        PlatformsCase{"SeparatorsAloneNameNothing", {.platform = ":;:xcb:"}, {"xcb"}},
        PlatformsCase{"EmptyPlatformNamesNothing", {.platform = ""}, {}}),
    [](const auto& info) { return info.param.name; });

struct SocketPathCase {
    std::string name;
    DisplayEnvironment environment;
    // No value where no usable path can be formed, which differs from a path on which nobody
    // listens.
    std::optional<std::string> path;
};

void PrintTo(const SocketPathCase& c, std::ostream* os) {
    *os << c.name;
}

class WaylandSocketPath : public testing::TestWithParam<SocketPathCase> {};

TEST_P(WaylandSocketPath, AsLibwaylandNamesIt) {
    EXPECT_EQ(quorvel::app::waylandSocketPath(GetParam().environment), GetParam().path);
}

// Socket addresses hold 108 bytes, the terminating null included.
const std::string kLongest = "/" + std::string(106, 'w');

// kLongest has 107 bytes and fills an address together with its null; one more "w" is too many.
// The last row shows that the joined path is what counts: its name of 106 bytes would fit by
// itself, but "/r", a slash and the name make 109. An empty display name is kept as a name, so the
// result is the runtime folder with a slash behind it, while an unset one becomes wayland-0.
INSTANTIATE_TEST_SUITE_P(
    DisplayCheck, WaylandSocketPath,
    testing::Values(
        SocketPathCase{"NameInRuntimeFolder",
                       {.waylandDisplay = "wayland-1", .runtimeDir = "/run/user/1000"},
                       "/run/user/1000/wayland-1"},
        SocketPathCase{
            "UnsetIsWayland0", {.runtimeDir = "/run/user/1000"}, "/run/user/1000/wayland-0"},
        SocketPathCase{"EmptyIsRuntimeFolderItself",
                       {.waylandDisplay = "", .runtimeDir = "/run/user/1000"},
                       "/run/user/1000/"},
        SocketPathCase{"AbsolutePathNeedsNoRuntimeFolder", {.waylandDisplay = "/tmp/w"}, "/tmp/w"},
        SocketPathCase{"NameWithoutRuntimeFolder", {.waylandDisplay = "wayland-1"}, std::nullopt},
        SocketPathCase{"RelativeRuntimeFolder",
                       {.waylandDisplay = "wayland-1", .runtimeDir = "run/user/1000"},
                       std::nullopt},
        SocketPathCase{
            "EmptyRuntimeFolder", {.waylandDisplay = "wayland-1", .runtimeDir = ""}, std::nullopt},
        SocketPathCase{"LongestPathAnAddressTakes", {.waylandDisplay = kLongest}, kLongest},
        SocketPathCase{"OneByteTooLong", {.waylandDisplay = kLongest + "w"}, std::nullopt},
        SocketPathCase{"TooLongWithRuntimeFolder",
                       {.waylandDisplay = kLongest.substr(1), .runtimeDir = "/r"},
                       std::nullopt}),
    [](const auto& info) { return info.param.name; });

// A folder of its own with sockets and files to connect to, removed at the end.
class WaylandAnswers : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp needs the six X at the end and writes the real name over them, so this has to be
        // a modifiable string of its own.
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-XXXXXX").string();
        // A fatal failure in SetUp makes GoogleTest skip the test's body, so no test runs without
        // its folder.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
        dir_ = pattern;
    }
    // Runs after a failed test as well, so descriptors and files do not pile up.
    void TearDown() override {
        for (const int fd : fds_) {
            close(fd);
        }
        // With an error code remove_all reports a failure without throwing, so a folder that
        // cannot be removed does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // A socket bound to name; listening with a queue of backlog connections, or else
    // closed again, which leaves a stale socket file behind.
    int bound(const std::string& name, std::optional<int> backlog) {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        EXPECT_GE(fd, 0) << std::strerror(errno);
        const sockaddr_un address = addressOf(path(name));
        // This creates the socket file, and bind refuses a name that already exists, so each name
        // can be bound once per test.
        EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0)
            << std::strerror(errno);
        // Closing a socket does not remove its file: the path stays, but a connection to it is
        // refused.
        if (!backlog) {
            close(fd);
            return -1;
        }
        EXPECT_EQ(listen(fd, *backlog), 0) << std::strerror(errno);
        // Kept open until TearDown. Nobody ever accepts; the kernel completes connections by
        // itself as long as the queue has room.
        fds_.push_back(fd);
        return fd;
    }

    // Connects to name without waiting; the descriptor, or -1 with errno.
    int client(const std::string& name) {
        // Without SOCK_NONBLOCK, connect would wait for room in a full queue, and since nobody
        // accepts, the test would hang.
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        const sockaddr_un address = addressOf(path(name));
        if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            // close may change errno, and the caller has to see the reason connect gave.
            const int error = errno;
            close(fd);
            errno = error;
            return -1;
        }
        fds_.push_back(fd);
        return fd;
    }

    bool answers(const DisplayEnvironment& environment) const {
        return quorvel::app::waylandAnswers(environment);
    }

    std::filesystem::path dir_;

private:
    // The address starts as zeros and at most 107 bytes are copied, so the path stays
    // null-terminated. A longer one would be cut off, so the names used below dir_ have to be
    // short.
    static sockaddr_un addressOf(const std::string& path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        return address;
    }

    // Listening sockets and connected clients alike, closed together in TearDown.
    std::vector<int> fds_;
};

TEST_F(WaylandAnswers, OnlyWhereSomeoneListens) {
    bound("listening", 4);
    bound("stale", std::nullopt);
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the checks.
    std::ofstream(path("file")) << "not a socket";
    std::filesystem::create_directory(path("folder"));
    struct Case {
        std::string name;
        DisplayEnvironment environment;
        bool answers;
    };
    const std::string dir = dir_.string();
    // Existing is not enough: the stale socket, the file and the folder are all there, yet none
    // accepts a connection. An empty name leads to the runtime folder itself, which is no socket.
    // The last row names a socket that does listen, but without a runtime folder its bare name
    // gives no path.
    const std::vector<Case> cases = {
        {"a listening socket by its path", {.waylandDisplay = path("listening")}, true},
        {"a listening socket by its name in the runtime folder",
         {.waylandDisplay = "listening", .runtimeDir = dir},
         true},
        {"a missing path", {.waylandDisplay = path("missing")}, false},
        {"a stale socket file that nobody listens on", {.waylandDisplay = path("stale")}, false},
        {"a regular file", {.waylandDisplay = path("file")}, false},
        {"a folder", {.waylandDisplay = path("folder")}, false},
        {"empty: the runtime folder", {.waylandDisplay = "", .runtimeDir = dir}, false},
        {"unset, and no wayland-0 in the runtime folder", {.runtimeDir = dir}, false},
        {"NameWithoutRuntimeFolder", {.waylandDisplay = "listening"}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(answers(c.environment), c.answers) << c.name;
    }
}

// A compositor whose queue of connections is full takes new ones only once it accepts: it
// is there all the same, and the check does not wait for it.
TEST_F(WaylandAnswers, ABusyCompositorAnswersWithoutWaiting) {
    // Even with a backlog of 0 the kernel may let connections in, so the test fills the queue
    // instead of assuming its length.
    bound("busy", 0);
    int queued = 0;
    while (client("busy") >= 0) {
        // Bounds the loop, which would otherwise go on until descriptors ran out if the queue
        // never filled.
        ASSERT_LT(++queued, 64) << "the queue never filled";
    }
    // EAGAIN is what a full queue gives on a non-blocking socket. Any other error would mean that
    // the situation this test needs did not arise. errno has to be read before another call can
    // change it.
    ASSERT_EQ(errno, EAGAIN) << std::strerror(errno);
    EXPECT_TRUE(answers({.waylandDisplay = path("busy")}));
}

// WAYLAND_SOCKET, where it is set, decides alone, as libwayland reads it.
TEST_F(WaylandAnswers, AHandedOverSocketDecidesAlone) {
    // On its own this socket would make the answer true, so each false below shows that the path
    // was not tried once WAYLAND_SOCKET was set.
    bound("listening", 4);
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
    const std::string open = std::to_string(pair[0]);
    // The other end is not needed: the row for pair[0] expects true from an open descriptor even
    // with its peer gone.
    close(pair[1]);
    // Duplicating and closing gives a number that was valid a moment ago and is no longer open.
    // The kernel hands out the lowest free number, so nothing may open a descriptor and keep it
    // between here and the check.
    const int closedFd = dup(pair[0]);
    ASSERT_GE(closedFd, 0);
    close(closedFd);
    const std::string closed = std::to_string(closedFd);
    struct Case {
        std::string socket;
        bool answers;
    };
    // Besides the open and the closed descriptor, the rows try text that is not wholly a number,
    // such as one followed by "x", then an empty value, a negative one and one too large for an
    // int.
    for (const Case& c : std::vector<Case>{{open, true},
                                           {closed, false},
                                           {open + "x", false},
                                           {"", false},
                                           {"-1", false},
                                           {"99999999999999999999", false}}) {
        EXPECT_EQ(answers({.waylandDisplay = path("listening"), .waylandSocket = c.socket}),
                  c.answers)
            << "WAYLAND_SOCKET=" << c.socket;
    }
    // Closed only now because the first row needs it open; it is not in fds_, so TearDown would
    // not do it.
    close(pair[0]);
}

// Stands in for the whole system: who answers and which plug-ins are installed come from the row,
// so the verdict does not depend on the machine running the test.
struct VerdictCase {
    std::string name;
    DisplayEnvironment environment;
    bool wayland; // a compositor answers
    bool x;       // the X server answers
    std::vector<std::string> installed;
    bool reachable;
};

void PrintTo(const VerdictCase& c, std::ostream* os) {
    *os << c.name;
}

class DisplayReachable : public testing::TestWithParam<VerdictCase> {};

TEST_P(DisplayReachable, WhereAPluginCanStart) {
    const VerdictCase& c = GetParam();
    // The lambdas hold c by reference, which is sound because GoogleTest keeps the parameter alive
    // for the whole test.
    const DisplayProbes probes{
        .wayland = [&] { return c.wayland; },
        .x = [&] { return c.x; },
        .installed =
            [&](std::string_view name) {
                // Compares whole names, so an installed "wayland" does not stand for
                // "wayland-egl".
                return std::find(c.installed.begin(), c.installed.end(), name) != c.installed.end();
            },
    };
    EXPECT_EQ(quorvel::app::displayReachable(c.environment, probes), c.reachable);
}

const std::vector<std::string> kBoth = {"wayland", "xcb"};
// With this environment wayland is tried first and xcb second, as the table for PlatformsToTry has
// it.
const DisplayEnvironment kWaylandDisplay = {.waylandDisplay = "wayland-1"};

// One plug-in that can start is enough: a dead Wayland falls through to xcb if the X server
// answers. Wayland and xcb need both their plug-in and an answer. Others count as reachable
// without being asked about: "minimal" passes with nothing installed, and "wayland;offscreen"
// passes although nobody answers. A compositor that answers is no help when the environment does
// not lead to wayland, and ";" names no plug-in, so the verdict is false even with both servers
// up.
INSTANTIATE_TEST_SUITE_P(
    DisplayCheck, DisplayReachable,
    testing::Values(
        VerdictCase{"NobodyAnswers", kWaylandDisplay, false, false, kBoth, false},
        VerdictCase{"DeadWaylandXAnswers", kWaylandDisplay, false, true, kBoth, true},
        VerdictCase{"WaylandAnswersWithoutX", kWaylandDisplay, true, false, kBoth, true},
        VerdictCase{"WaylandPluginMissingNoX", kWaylandDisplay, true, false, {"xcb"}, false},
        VerdictCase{"CompositorNotAskedWithoutWaylandDisplay", {}, true, false, kBoth, false},
        VerdictCase{"XPluginMissing", {}, false, true, {"wayland"}, false},
        VerdictCase{
            "DeadWaylandAloneNamedXAnswers", {.platform = "wayland"}, false, true, kBoth, false},
        VerdictCase{"WaylandEglNamedAnswers",
                    {.platform = "wayland-egl"},
                    true,
                    false,
                    {"wayland-egl"},
                    true},
        VerdictCase{"DeadWaylandThenAnotherPlugin",
                    {.platform = "wayland;offscreen"},
                    false,
                    false,
                    kBoth,
                    true},
        VerdictCase{"OtherPluginReportsForItself", {.platform = "minimal"}, false, false, {}, true},
        VerdictCase{"NothingNamed", {.platform = ";"}, true, true, kBoth, false}),
    [](const auto& info) { return info.param.name; });

} // namespace
