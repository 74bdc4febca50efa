/*
 * Command line tool that poses actor templates and writes the result as a picture. After parsing
 * the options, main turns the chosen subcommand into a list of pose cells: lineup gives each
 * template one cell with a shared animation and time, while sheet gives one template a row of
 * moments per animation. Both lists go through the same SavePoseSheet call. The exit code is 2 for
 * a bad command line, 1 when loading or drawing fails, and 0 otherwise.
 */
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/preview/PoseSheet.h"
#include "app/preview/TemplateShelf.h"

namespace {

using flankfist::preview::PoseCell;
using flankfist::preview::PoseTime;

// "trigger", "0.35" (seconds) or "40%" (of the animation's length).
bool ReadTime(const std::string& text, PoseTime& out) {
    if (text == "trigger") {
        out = {PoseTime::Kind::Trigger, 0.0f};
        return true;
    }
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // An end pointer still at the start means that no number was read. What follows the number
    // then decides the kind: "40%" becomes the fraction 0.4, "0.35" becomes seconds, and "2s" is
    // refused for its trailing text.
    if (end == text.c_str() || value < 0.0f) {
        return false;
    }
    if (*end == '%' && end[1] == '\0') {
        out = {PoseTime::Kind::Fraction, value / 100.0f};
        return true;
    }
    if (*end == '\0') {
        out = {PoseTime::Kind::Seconds, value};
        return true;
    }
    return false;
}

bool ReadColor(const std::string& text, engine::Color& out) {
    // Checking the length and every digit first means the conversion below cannot stop early and
    // the value fits in 24 bits. The character is taken as unsigned because isxdigit is undefined
    // for negative values.
    if (text.size() != 7 || text[0] != '#' ||
        !std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; })) {
        return false;
    }
    const long rgb = std::strtol(text.c_str() + 1, nullptr, 16);
    // Each pair of digits becomes a share of 255: "#56616f" gives 86, 97 and 111, or about 0.34,
    // 0.38 and 0.44. Alpha is fixed at opaque.
    out = {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
           static_cast<float>(rgb & 0xff) / 255.0f, 1.0f};
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Poses the shipped actor templates and saves pictures of them (docs/ART.md)."};
    std::string assets = PREVIEW_DEFAULT_ASSETS;
    std::string out;
    std::string background = "#56616f";
    flankfist::preview::SheetLayout layout;
    bool noCaptions = false;
    // Options are bound to these variables by reference and written during the parse, so the
    // variables must outlive it. Their defaults must be set before capture_default_str copies them
    // into the help text.
    cli.add_option("--assets", assets, "The assets folder (holding Project/Prefabs)")->capture_default_str();
    cli.add_option("--out", out, "PNG file to write")->required();
    cli.add_option("--background", background, "Backdrop colour, #rrggbb")->capture_default_str();
    cli.add_option("--ppu", layout.pixelsPerUnit, "Pixels per world unit (the game shows 100)")->capture_default_str();
    cli.add_flag("--no-captions", noCaptions, "Leave out the name, animation and time under each figure");
    // Exactly one subcommand is needed, which is why the plain else further down can assume sheet.
    cli.require_subcommand(1);

    std::string animation = "attack";
    std::string at = "trigger";
    std::vector<std::string> only;
    CLI::App* lineup = cli.add_subcommand("lineup", "Every hero and foe template side by side in one pose");
    lineup->add_option("--anim", animation, "Animation to show; 'attack' is each template's own attack")
        ->capture_default_str();
    lineup->add_option("--at", at, "When: 'trigger' (the blow), seconds, or a share like 50%")->capture_default_str();
    lineup->add_option("--only", only, "Templates to show (Player, Enemy_3, or asset keys); default all");
    lineup->add_option("--columns", layout.columns, "Figures per row")->capture_default_str();
    lineup->add_option("--cell-width", layout.cellWidth, "World units each figure gets across")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();

    std::string one;
    int frames = 5;
    CLI::App* sheet = cli.add_subcommand("sheet", "One template: each animation in a row, caught at evenly spaced times");
    sheet->add_option("TEMPLATE", one, "Player, playerSword, Enemy_3, or an asset key")->required();
    std::vector<std::string> onlyAnimations;
    sheet->add_option("--anims", onlyAnimations, "Animations to show (default: all)");
    sheet->add_option("--frames", frames, "Moments per animation, from its start to its end")
        ->check(CLI::Range(2, 12))
        ->capture_default_str();

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help arrives as a ParseError too, with code 0. The library's other codes
        // are folded into 2.
        const int code = cli.exit(e);
        return code == 0 ? 0 : 2;
    }
    // This runs even without --background, so the default text above replaces the layout's own
    // backdrop colour.
    if (!ReadColor(background, layout.background)) {
        std::cerr << "preview: --background must be #rrggbb, got \"" << background << "\"\n";
        return 2;
    }
    layout.captions = !noCaptions;

    const flankfist::preview::TemplateShelf shelf(assets);
    std::vector<PoseCell> cells;
    std::string error;
    if (lineup->parsed()) {
        PoseTime when;
        if (!ReadTime(at, when)) {
            std::cerr << "preview: --at must be 'trigger', seconds or a share like 50%, got \"" << at << "\"\n";
            return 2;
        }
        std::vector<std::string> keys;
        for (const std::string& name : only) {
            keys.push_back(shelf.KeyOf(name));
        }
        // Without --only the whole shelf is shown. If that is empty as well, SavePoseSheet refuses
        // the empty cell list and the run ends with 1.
        if (keys.empty()) {
            keys = shelf.ActorKeys();
        }
        for (const std::string& key : keys) {
            cells.push_back({key, animation, when});
        }
    } else {
        const std::string key = shelf.KeyOf(one);
        // The names are read even when --anims is given, so a template that cannot be loaded is
        // reported here. Requested names are not compared with the list; an unknown one ends up as
        // a "missing" caption in the picture.
        std::vector<std::string> names = flankfist::preview::AnimationNames(shelf, key, error);
        if (!names.empty() && !onlyAnimations.empty()) {
            names = onlyAnimations;
        }
        if (names.empty()) {
            std::cerr << "preview: " << error << '\n';
            return 1;
        }
        // One column per moment puts each animation on its own row, because the cells are filled
        // row by row.
        layout.columns = frames;
        for (const std::string& name : names) {
            for (int i = 0; i < frames; ++i) {
                // Both ends are included: five frames give the shares 0, 0.25, 0.5, 0.75 and 1.
                const float share = static_cast<float>(i) / static_cast<float>(frames - 1);
                cells.push_back({key, name, {PoseTime::Kind::Fraction, share}});
            }
        }
    }
    if (!flankfist::preview::SavePoseSheet(shelf, cells, layout, out, error)) {
        std::cerr << "preview: " << error << '\n';
        return 1;
    }
    std::cerr << "preview: wrote " << out << " (" << cells.size() << " figures)\n";
    return 0;
}
