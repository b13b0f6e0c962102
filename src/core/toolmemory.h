#pragma once

#include <QString>

namespace vorlane {

// What the tool dialogs remember while the program runs (check boxes, radio choices and
// strings that are not kept in the profile), off or empty at start. The view owns one.

// Batch replace.
struct ConvertChoices
{
    bool matchCase = false;
    bool separatedOnly = false;
};

// Batch line deletion.
struct DeleteChoices
{
    enum Position { AtStart = 0, AtEnd = 1, Anywhere = 2 };
    Position position = AtStart;
    bool invert = false;
    bool matchCase = false;
    bool separatedOnly = false;
};

// Deletion between strings.
struct BetweenChoices
{
    bool include = false; // the two strings go too
    bool matchCase = false;
    bool separatedOnly = false;
};

struct ToolMemory
{
    ConvertChoices convert;
    DeleteChoices deleteLines;
    BetweenChoices between;
    QString padString; // the string whose lines are padded to the guide line
};

} // namespace vorlane
