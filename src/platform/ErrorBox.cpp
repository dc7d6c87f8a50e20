#include "platform/ErrorBox.h"

#include <SDL.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <utility>

namespace platform::errorbox {
namespace {

/// The signals that end a program from outside, and that must end its box too.
constexpr std::array ENDING_SIGNALS{SIGTERM, SIGINT, SIGHUP, SIGQUIT};

Handler& replaced() {
    static Handler handler;
    return handler;
}

/// SDL looks for a display itself, but without one it may still start a helper program to show the box.
bool hasDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(variable); value && *value != '\0')
            return true;
    return false;
}

/// The box does not wrap its lines itself, and a long one runs off the screen at both ends.
constexpr std::size_t LINE_CHARACTERS = 72;

std::size_t characters(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U; }));
}

/// Breaks the lines at spaces, so that none is longer than `LINE_CHARACTERS` unless a single word is.
std::string wrapped(std::string_view message) {
    std::string result;
    std::size_t lineLength = 0;
    std::size_t start = 0;
    while (start <= message.size()) {
        const std::size_t end = std::min(message.find_first_of(" \n", start), message.size());
        const std::string_view word = message.substr(start, end - start);
        const std::size_t length = characters(word);
        if (lineLength > 0 && lineLength + 1 + length > LINE_CHARACTERS) {
            result += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            result += ' ';
            ++lineLength;
        }
        result += word;
        lineLength += length;
        if (end < message.size() && message[end] == '\n') {
            result += '\n';
            lineLength = 0;
        }
        start = end + 1;
    }
    return result;
}

/// The process group of the box on the screen, 0 when there is none.
volatile std::sig_atomic_t shownBox = 0;

void endWithTheBox(int signal) {
    if (const pid_t box = shownBox; box > 0)
        kill(-box, SIGKILL);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

/// In the box's own process, whose group holds whatever SDL starts to show it.
void endTheBoxGroup(int /*signal*/) {
    kill(0, SIGKILL);
}

/// SDL shows the box from a process of its own, or through a helper program, neither of which would end with this
/// process. So the box is shown from a child in a process group of its own, which an ending signal takes along, as
/// does a parent that dies of anything else, even of a signal that it cannot handle.
void showInChildProcess(const std::string& title, const std::string& message) {
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0) {
        (void)SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
        return;
    }
    if (child == 0) {
        setpgid(0, 0);
        std::signal(SIGTERM, endTheBoxGroup);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(EXIT_FAILURE);
        _exit(SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0
                  ? EXIT_SUCCESS
                  : EXIT_FAILURE);
    }
    // Here too, so that the group stands before any signal can reach the handler.
    setpgid(child, child);
    shownBox = child;
    struct sigaction ending {};
    ending.sa_handler = endWithTheBox;
    sigemptyset(&ending.sa_mask);
    std::array<struct sigaction, ENDING_SIGNALS.size()> before{};
    for (std::size_t index = 0; index < ENDING_SIGNALS.size(); ++index)
        sigaction(ENDING_SIGNALS[index], &ending, &before[index]);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    for (std::size_t index = 0; index < ENDING_SIGNALS.size(); ++index)
        sigaction(ENDING_SIGNALS[index], &before[index], nullptr);
    shownBox = 0;
}

} // namespace

void show(std::string_view title, std::string_view message) {
    if (replaced()) {
        replaced()(title, message);
        return;
    }
    // A failure to show it is no news to anybody: the caller has written the message already.
    if (hasDisplay())
        showInChildProcess(std::string(title), wrapped(message));
}

Handler replace(Handler handler) {
    return std::exchange(replaced(), std::move(handler));
}

} // namespace platform::errorbox
