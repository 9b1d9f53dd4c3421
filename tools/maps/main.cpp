/*
 * Offers the map tools as subcommands of one command line. The add functions tie options to the
 * fields of a single Options object and give each subcommand a callback. Parsing in main fills the
 * fields and then runs the callback of the chosen subcommand, so the work itself happens inside
 * CLI11_PARSE.
 */
#include "maps/Commands.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

struct Options {
    maps::Selection selection;
    std::string style;
    maps::DraftSize size;
    unsigned seed = 1;
    int count = 10;
    bool ofPlans = false;
    int columns = 5;
    int castings = 20;
    int jobs = 3;
};

// The subcommands made here share one selection, which works because a run takes exactly one of
// them. The app owns the returned command; the caller adds its callback.
CLI::App* addMapCommand(CLI::App& app, Options& options, const char* name, const char* purpose)
{
    CLI::App* command = app.add_subcommand(name, purpose);
    command->add_option("maps", options.selection,
                        "How their names begin, such as single/single_3; else all");
    return command;
}

void addDraft(CLI::App& app, Options& options)
{
    CLI::App* draft = app.add_subcommand("draft", "Print sketches of new mazes");
    // IsMember checks against the keys of the map, so a new style is accepted without a change
    // here.
    draft->add_option("style", options.style)->required()->check(CLI::IsMember(maps::styles()));
    draft->add_option("--pieces", options.size.pieces, "A full board has 128");
    draft->add_option("--bridges", options.size.bridges);
    draft->add_option("--margin", options.size.margin, "Columns left empty at either side");
    draft->add_option("--seed", options.seed);
    draft->add_option("--count", options.count);
    // Captures main's Options through the reference, so the values are read after parsing and the
    // lambda outlives this function.
    draft->callback([&] { maps::printDrafts(options.style, options.size, options.seed, options.count); });
}

void addCommands(CLI::App& app, Options& options)
{
    addDraft(app, options);

    CLI::App* draw = addMapCommand(app, options, "draw", "Print a contact sheet as SVG");
    draw->add_flag("--plans", options.ofPlans, "Draw the plans, built or not");
    draw->add_option("--columns", options.columns)->check(CLI::PositiveNumber);
    draw->callback([&] { maps::printContactSheet(options.selection, options.ofPlans, options.columns); });

    CLI::App* build = addMapCommand(app, options, "build", "Write maps and solutions from their plans");
    build->add_option("--castings", options.castings, "How many to choose from")->check(CLI::PositiveNumber);
    build->callback([&] { maps::buildMaps(options.selection, options.castings, options.jobs); });

    addMapCommand(app, options, "solve", "Solve maps anew")->callback([&] {
        maps::solveMaps(options.selection, options.jobs);
    });
    addMapCommand(app, options, "figures", "Print the size and length of maps")->callback([&] {
        maps::printFigures(options.selection);
    });
    app.add_subcommand("record", "Write replay_tutorial.ns")->callback(maps::recordTutorialReplay);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        // Declared before the app, which keeps references to its fields, and so destroyed after
        // it.
        Options options;
        CLI::App app("Drafts, draws, builds and solves the maps in assets/maps.");
        // Options and subcommands take over these settings when they are added, so this and the
        // next line must come before addCommands. Capturing the defaults shows them in the help.
        app.option_defaults()->always_capture_default();
        // Falling through lets a subcommand pass on options it doesn't know, so "build -j 4" works
        // as well as "-j 4 build".
        app.require_subcommand(1)->fallthrough();
        app.add_option("-j,--jobs", options.jobs)->check(CLI::PositiveNumber);
        addCommands(app, options);
        // Handles mistakes in the arguments and requests for help itself, returning from main.
        // Exceptions from the commands reach the catch below.
        CLI11_PARSE(app, argc, argv);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
