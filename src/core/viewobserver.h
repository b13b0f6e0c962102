#pragma once

namespace vorlane {

// What the view tells those who follow it (the display, the window). Every call has a default
// that does nothing, so an observer overrides only what it needs.
class ViewObserver
{
public:
    virtual ~ViewObserver() = default;
    // The text changed (typed, pasted, rewritten or loaded); called before the recheck.
    virtual void textChanged() {}
    // The whole text must be looked at again (highlight matches, line feeds).
    virtual void recheckWholeText() {}
    // The rows on screen must be worked out and drawn again.
    virtual void refreshVisible() {}
};

} // namespace vorlane
