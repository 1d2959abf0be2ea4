// Velmoria on the desktop.

#include <SDL.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <random>

#include "Core/Log.h"
#include "Core/Parse.h"
#include "Core/Random.h"
#include "MainLoop.h"
#include "Phone.h"
#include "Window.h"

// For a build with the sanitizers: the graphics drivers keep memory to the end.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace {

namespace fs = std::filesystem;

// Both limits are inclusive and hold for either side, so 240x8192 is accepted and 239x800 is not.
constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;

// Codes stay in lower case, because defaultLanguage() lowers the locale before it compares. The
// same list limits what --language accepts.
const std::vector<std::string> kLanguages = {"en", "zh_tw", "zh_cn", "de", "it", "ru",
                                             "nl", "pl",    "pt",    "th", "es", "fr"};

constexpr char kControls[] = R"(Controls:
  left mouse button   a finger: tap, drag, hold
  mouse wheel         pinch to zoom
  Esc                 the back key
  S                   shake the device
  Ctrl+V              paste into the box being typed in

The stores, Facebook and Google+ are make-believe: no money is taken and no real account is used.)";

struct Options {
    host::PhoneConfig phone;
    // Option checks run on what the user types and not on this default, so it has to satisfy
    // parseSize() by itself.
    std::string size = "1024x768";
    bool verbose = false;
};

// An unset variable and an empty one look the same to callers.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string defaultDataDir() {
    const fs::path dataHome = environment("XDG_DATA_HOME");
    // An unset or relative XDG_DATA_HOME is passed over. With HOME=/home/me the result is then
    // /home/me/.local/share/velmoria.
    return (dataHome.is_absolute() ? dataHome : fs::path(environment("HOME")) / ".local/share") / "velmoria";
}

std::string defaultContentDir() {
    std::error_code ignored;
    // The link leads to the running executable, so the content is found beside it whatever the
    // working directory is. If it cannot be read, the path is empty and the result is the relative
    // "content".
    return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "content";
}

// The user's own, if the game speaks it.
std::string defaultLanguage() {
    // The first variable that is not empty decides, even when the game lacks its language:
    // LC_ALL=sv_SE with LANG=de_DE gives "en". A match needs only the start, so "de_DE.UTF-8"
    // gives "de", while a bare "zh" fits neither Chinese code and gives "en".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = CLI::detail::to_lower(environment(variable));
        if (locale.empty()) continue;
        const auto found = std::ranges::find_if(kLanguages, [&](const auto& code) { return locale.starts_with(code); });
        return found == kLanguages.end() ? "en" : *found;
    }
    return "en";
}

std::optional<host::Window::Extent> parseSize(const std::string& text) {
    const std::vector<std::string> sides = engine::splitText(text, 'x');
    if (sides.size() != 2) return {};
    // A side that is no number becomes 0, which the range test below turns away.
    const int width = engine::parseInt(sides[0]).value_or(0);
    const int height = engine::parseInt(sides[1]).value_or(0);
    if (std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) return {};
    return host::Window::Extent{width, height};
}

// CLI11 takes an empty text as a pass and any other as the error to report.
std::string checkSize(const std::string& text) {
    return parseSize(text) ? "" : fmt::format("expected WxH, each from {} to {}", kSmallestSide, kLargestSide);
}

std::string checkUrl(const std::string& text) {
    return text.starts_with("http://") || text.starts_with("https://") ? "" : "expected an http or https address";
}

void declareOptions(CLI::App& app, Options& options) {
    host::PhoneConfig& phone = options.phone;
    // Options copy these defaults when they are added, so this comes before the first of them. The
    // help then shows the value each field holds at that moment, which is why main() fills them in
    // beforehand.
    app.option_defaults()->always_capture_default();
    app.add_option("--size", options.size, "The window's size")->type_name("WxH")->check(checkSize);
    app.add_option("--data-dir", phone.dataDir, "Where the farm and the settings are saved")->type_name("DIR");
    app.add_option("--content", phone.contentDir, "The built content")->type_name("DIR");
    app.add_option("--language", phone.language, "The device's language; one chosen in the game comes first")
        ->type_name("CODE")
        ->check(CLI::IsMember(kLanguages));
    app.add_option("--channel", phone.channel, "The store that the game came from")
        ->type_name("NAME")
        ->check(CLI::IsMember(host::channelNames()));
    app.add_option("--gateway", phone.gateway, "Another server in place of the built-in one")
        ->type_name("URL")
        ->check(checkUrl);
    app.add_option("--farm", phone.farm,
                   "The sample account that an empty data folder starts with: new, grown, veteran")
        ->type_name("NAME");
    app.add_flag("--verbose", options.verbose, "Print the whole log, not only problems");
    app.footer(kControls);
}

int fail(std::string_view reason) {
    fmt::print(stderr, "velmoria: {}\n", reason);
    return EXIT_FAILURE;
}

// A player who started the game from a menu sees no terminal, so a reason to stop is shown in a box as well.
int failToStart(const std::string& reason) {
    const int status = fail(reason);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        const char* current = SDL_GetCurrentVideoDriver();
        const std::string_view driver = current ? current : "";
        // SDL may already be running on KMSDRM if the window opened and a later step failed, and
        // the user's environment can override the hint. The box is shown only where a desktop can
        // display it.
        if (driver == "x11" || driver == "wayland") {
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Velmoria",
                                     ("The game cannot start: " + reason + '.').c_str(), nullptr);
        }
        // SDL counts the starts of a subsystem, so this undoes only the one above and leaves the
        // window's own in place.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    return status;
}

int play(Options options) {
    if (options.verbose) {
        engine::setLogSink([](engine::LogLevel, std::string_view line) { fmt::print(stderr, "{}\n", line); });
    }
    std::random_device entropy;
    engine::Random::seed(entropy());
    options.phone.seed = entropy();

    const host::Window::Extent size = parseSize(options.size).value_or(host::Window::Extent{});  // checked as an option
    // Declared before the phone, which is given a reference to it, so that it is destroyed after
    // the phone.
    host::Window window;
    host::Phone phone(options.phone, window);
    // The window first: a start that cannot show the game must not have made the device an id and a farm.
    if (!window.open(size)) return failToStart("cannot open an OpenGL ES 2 window: " + window.error());
    if (!phone.switchOn()) return failToStart(phone.error());
    window.show();
    host::MainLoop(phone, window).run();
    return EXIT_SUCCESS;
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): CLI11 throws at an option that is declared wrongly
int main(int argc, char** argv) {
    Options options{{.contentDir = defaultContentDir(), .dataDir = defaultDataDir(), .language = defaultLanguage()}};
    CLI::App app("Velmoria, a farm game.", "velmoria");
    declareOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // Success, thrown for --help, is itself a ParseError, so its handler has to come first.
        // Here exit() prints the help and returns 0.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        return fail(fmt::format("{} (see --help)", error.what()));
    }
    return play(std::move(options));
}
