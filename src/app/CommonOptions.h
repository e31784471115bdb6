/*
 * Collects shared command-line options and turns them into ApplicationOptions. AddTo goes first,
 * then the parsing, and ForApplication last, once the fields hold what the user gave.
 */
#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "platform/scene/Application.h"

/// The command-line options that the game and the scripted player share.
struct CommonOptions {
    std::string dataDir;
    std::string assetsDir;
    /// Zero unless given.
    std::pair<int, int> size;

    // The parser writes into these fields when it parses, so this object must stay alive and in
    // place until then.
    void AddTo(CLI::App& parser) {
        parser.add_option("--data-dir", dataDir, "Where the player's files live")->type_name("DIR");
        parser.add_option("--size", size, "The screen's size in pixels")
            ->delimiter('x')
            ->type_name("WxH")
            ->check(CLI::Range(64, 8192).description(""));
        parser.add_option("--assets", assetsDir, "Another asset folder")
            ->type_name("DIR")
            ->check(CLI::Validator(CLI::ExistingDirectory).description(""));
    }

    ApplicationOptions ForApplication() const {
        ApplicationOptions options{.dataDir = dataDir, .assetsDir = assetsDir};
        // Without --size the first number is 0 and the application's own default size stays.
        // Testing one number is enough, as the two are given together.
        if (size.first > 0) std::tie(options.screenWidth, options.screenHeight) = size;
        return options;
    }
};
