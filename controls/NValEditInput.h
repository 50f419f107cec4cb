// The entry field's reaction to the user, free of any widget: typed
// characters, the editing keys, the clipboard commands, focus and mouse, and
// text written into the window from outside. It keeps no state of its own:
// every step works on the entry in progress that NValEditModel holds, and the
// model then builds the shown text again.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "controls/NValEditModel.h"

namespace kalvio {

class NValEditInput {
public:
    // What the keys need from their surroundings; every hook may be left empty.
    struct Hooks {
        std::function<void()> beep;
        std::function<std::optional<std::string>()> clipboardText; // nullopt: no text on the clipboard
        std::function<void(const std::string &)> setClipboardText;
    };

    // Not owned; the model outlives the handler.
    explicit NValEditInput(NValEditModel &model);
    NValEditInput(const NValEditInput &) = delete;
    NValEditInput &operator=(const NValEditInput &) = delete;

    void setHooks(Hooks hooks);

    // Typed characters (after the key-down handling): digits, "-", ".",
    // Ctrl+C/V/X/Z as codes 3/22/24/26; anything else is swallowed.
    void keyPress(char32_t ch);
    void digit(int d);
    void minusKey();
    void pointKey();
    // Keys handled on key down.
    void backspace();
    void deleteKey();
    void escape();
    void home();
    // The edit commands. paste reads the clipboard through the hook;
    // pasteText takes the clipboard's content directly. cut and copy return
    // what went to the clipboard (nothing when nothing is selected).
    void paste();
    void pasteText(const std::optional<std::string> &clipboard);
    std::optional<std::string> cut();
    std::optional<std::string> copy();
    void clear();
    void undo();
    // Text written into the window by anyone else; hasParent: the field sits in a window.
    void setTextFromOutside(std::string_view text, bool hasParent = true);

    // Focus and mouse.
    void mouseActivate(); // a mouse button went down over the field
    void focusIn();
    void focusOut();
    void doubleClick();
    void mouseUp();

private:
    // Typing over a selection, or a key that starts a new number: no digits,
    // no point, and no sign unless it is kept.
    void resetEntry(bool keepSign = false);
    // That reset, shown as a zero.
    void clearEntry();
    // The entry changed, the number kept.
    void setEntry(const NValEditModel::Entry &entry);
    void beep() const;

    NValEditModel &model_;
    Hooks hooks_;
};

} // namespace kalvio
