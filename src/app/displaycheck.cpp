// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "displaycheck.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace quorvel::app {

namespace {

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// The parts of text between separators, the empty ones left out (as Qt splits its lists).
std::vector<std::string_view> parts(std::string_view text, char separator) {
    std::vector<std::string_view> found;
    while (!text.empty()) {
        const std::size_t end = text.find(separator);
        const std::string_view part = text.substr(0, end);
        if (!part.empty()) {
            found.push_back(part);
        }
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return found;
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

#ifndef _WIN32
// WAYLAND_SOCKET as libwayland reads it: the whole text one decimal number, of a descriptor
// that is open.
bool handedOverSocketOpen(const std::string& text) {
    const int saved = errno;
    errno = 0;
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    const bool whole = errno == 0 && end != text.c_str() && *end == '\0';
    errno = saved;
    if (!whole || number < INT_MIN || number > INT_MAX) {
        return false;
    }
    return fcntl(static_cast<int>(number), F_GETFD) != -1 || errno != EBADF;
}

// The longest path a socket address holds, its terminating null included.
constexpr std::size_t kSocketPathSize = sizeof(sockaddr_un::sun_path);
#else
// As on Linux, where Wayland's sockets are; Windows has no Wayland compositor to ask.
constexpr std::size_t kSocketPathSize = 108;
#endif

} // namespace

DisplayEnvironment readDisplayEnvironment(const std::optional<std::string>& platform) {
    DisplayEnvironment environment;
    environment.platform = platform;
    if (!environment.platform) {
        if (std::optional<std::string> named = variable("QT_QPA_PLATFORM");
            named && !named->empty()) {
            environment.platform = std::move(named);
        }
    }
    environment.waylandDisplay = variable("WAYLAND_DISPLAY");
    environment.waylandSocket = variable("WAYLAND_SOCKET");
    environment.runtimeDir = variable("XDG_RUNTIME_DIR");
    environment.sessionType = variable("XDG_SESSION_TYPE");
    return environment;
}

std::vector<std::string> platformsToTry(const DisplayEnvironment& environment) {
    if (!environment.platform) {
#ifdef _WIN32
        // Qt's one platform plug-in on Windows, whatever the environment says.
        return {"windows"};
#endif
        std::vector<std::string> platforms;
        if (environment.waylandDisplay || environment.sessionType == "wayland") {
            platforms.emplace_back("wayland");
        }
        platforms.emplace_back("xcb");
        return platforms;
    }
    std::vector<std::string> platforms;
    for (const std::string_view entry : parts(*environment.platform, ';')) {
        // "name:argument:...": an entry of separators alone names nothing.
        const std::vector<std::string_view> words = parts(entry, ':');
        if (!words.empty()) {
            platforms.push_back(lowerCase(words.front()));
        }
    }
    return platforms;
}

std::optional<std::string> waylandSocketPath(const DisplayEnvironment& environment) {
    const std::string name = environment.waylandDisplay.value_or("wayland-0");
    std::string path;
    if (name.starts_with('/')) {
        path = name;
    } else {
        if (!environment.runtimeDir || !environment.runtimeDir->starts_with('/')) {
            return std::nullopt;
        }
        path = *environment.runtimeDir + '/' + name;
    }
    // The address holds the path and its terminating null.
    if (path.size() + 1 > kSocketPathSize) {
        return std::nullopt;
    }
    return path;
}

bool waylandAnswers(const DisplayEnvironment& environment) {
#ifdef _WIN32
    (void)environment;
    return false;
#else
    if (environment.waylandSocket) {
        return handedOverSocketOpen(*environment.waylandSocket);
    }
    const std::optional<std::string> path = waylandSocketPath(environment);
    if (!path) {
        return false;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path->data(), path->size());
    // Non-blocking, so that a compositor too busy to take the connection yet (its queue of
    // connections full) gives EAGAIN at once: it is there, and it answers in its time.
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return false;
    }
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path->size() + 1);
    const bool answers = connect(fd, reinterpret_cast<const sockaddr*>(&address), size) == 0 ||
                         errno == EAGAIN || errno == EINPROGRESS;
    close(fd);
    return answers;
#endif
}

bool displayReachable(const DisplayEnvironment& environment, const DisplayProbes& probes) {
    for (const std::string& platform : platformsToTry(environment)) {
        if (platform.starts_with("wayland")) {
            if (probes.wayland() && probes.installed(platform)) {
                return true;
            }
        } else if (platform == "xcb") {
            if (probes.x() && probes.installed(platform)) {
                return true;
            }
        } else {
            return true;
        }
    }
    return false;
}

} // namespace quorvel::app
