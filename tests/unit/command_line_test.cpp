// The command line: --help and --version answer on standard output, one option at a time, "--"
// ends the options, and anything else is refused on standard error with the usage line.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "console_capture.h"
#include "platform/console/command_line.h"

namespace {

// Refusals are compared with this text exactly, so a change to the option list or its order in the
// usage line has to be made here too.
const std::string usage = "Usage: combat_quorvel [-h | --help | -V | --version]\n";

// The status tells the three outcomes apart: -1 lets the game start, 0 means a question was
// answered, 2 means the arguments were refused.
struct Answer {
    int status;
    std::string out;
    std::string err;
};

// The command line's answer to these arguments, the program's name before them.
Answer answer(const std::vector<std::string>& arguments) {
    // The pointers borrow the text of `arguments`, which outlives the call because the caller
    // holds it.
    std::vector<const char*> argv{"combat_quorvel"};
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    const Console_capture out;
    testing::internal::CaptureStderr();
    const int status = handle_command_line(static_cast<int>(argv.size()), argv.data());
    // This also ends the capture begun above. Googletest allows one stderr capture at a time, so a
    // return before this line would break the next call.
    const std::string err = testing::internal::GetCapturedStderr();
    return {status, out.text(), err};
}

} // namespace

TEST(Command_line, Starts_the_game_when_nothing_is_asked) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, std::vector<std::string>{"--"}}) {
        const Answer got = answer(arguments);
        EXPECT_EQ(got.status, -1);
        EXPECT_EQ(got.out, "");
        EXPECT_EQ(got.err, "");
    }
}

TEST(Command_line, Answers_help_and_version_on_standard_output) {
    const Answer help = answer({"--help"});
    EXPECT_EQ(help.status, 0);
    // A search backwards from position 0 can match only at the very start, so this is a test of
    // the prefix.
    EXPECT_EQ(help.out.rfind("Combat Quorvel: a turn-based fight", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("Options:\n  -h, --help     show this help and exit\n"),
              std::string::npos)
        << help.out;
    EXPECT_EQ(help.err, "");
    for (const std::vector<std::string>& same :
         {std::vector<std::string>{"-h"}, std::vector<std::string>{"--help", "--"}}) {
        const Answer got = answer(same);
        EXPECT_EQ(got.status, 0);
        EXPECT_EQ(got.out, help.out);
    }

    for (const char* option : {"--version", "-V"}) {
        const Answer got = answer({option});
        EXPECT_EQ(got.status, 0);
        // The whole output has to match: "Combat Quorvel 1.2" and a line break would pass, while
        // "1." or a missing line break would not.
        EXPECT_TRUE(std::regex_match(got.out, std::regex("Combat Quorvel [0-9]+(\\.[0-9]+)*\n")))
            << got.out;
        EXPECT_EQ(got.err, "");
    }
}

// A bad argument outranks a second option: "--help --bogus" is an unknown option, not two options
// at once. Between two known options, the message names them in the order typed, even when they
// are the same.
TEST(Command_line, Refuses_anything_else_naming_it_before_the_usage_line) {
    const struct {
        std::vector<std::string> arguments;
        const char* said;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--help", "--bogus"}, "unknown option '--bogus'"},
        {{"help"}, "unexpected argument 'help'"},
        {{"--help", "extra"}, "unexpected argument 'extra'"},
        {{"-"}, "unexpected argument '-'"},
        {{""}, "unexpected argument ''"},
        // After "--" nothing is an option, "--" included.
        {{"--", "--help"}, "unexpected argument '--help'"},
        {{"--", "--"}, "unexpected argument '--'"},
        {{"--version", "--help"}, "one option at a time: '--version' and '--help'"},
        {{"-V", "-h"}, "one option at a time: '-V' and '-h'"},
        {{"-h", "-h"}, "one option at a time: '-h' and '-h'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        const Answer got = answer(c.arguments);
        EXPECT_EQ(got.status, 2);
        EXPECT_EQ(got.err, std::string("combat_quorvel: ") + c.said + "\n" + usage);
        // Holds even where --help or --version comes first, so no answer may be printed until the
        // remaining arguments have been checked.
        EXPECT_EQ(got.out, "");
    }
}
