#pragma once

class QKeyEvent;

namespace vorlane {

// What the edit field asks of the window about keys: whether a key is one of the notepad's
// accelerators, and running the command of a typed character. The window implements it; the field
// knows nothing else of the window.
class KeyRouter
{
public:
    virtual ~KeyRouter() = default;
    // Whether the key belongs to an accelerator; its command's state is brought up to date first,
    // so that the shortcut decides on it.
    virtual bool prepareAccelerator(const QKeyEvent *key) = 0;
    // Whether a key press is an accelerator (its command may be disabled at the moment).
    virtual bool isAccelerator(const QKeyEvent *key) const = 0;
    // Runs a command; returns whether it ran.
    virtual bool dispatch(int id) = 0;
};

} // namespace vorlane
