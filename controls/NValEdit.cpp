// The entry field widget: the user never edits the text directly; every key,
// click, focus change and command goes to the input handler, and the widget
// then shows the model's text and selection.
#include "controls/NValEdit.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <string>

namespace kalvio {

namespace {

// The model counts characters, QString UTF-16 units.
int unitsForCharacters(const QString &text, int characters)
{
    // Walks the text one character at a time: a high surrogate with a unit after it counts as one
    // character of two units, any other unit as one. Asking for more characters than the text
    // holds stops at its size, for example "1😀2" with 2 characters gives 3 units and with 9 gives
    // 4.
    int units = 0;
    for (int n = 0; n < characters && units < text.size(); ++n)
        units += text.at(units).isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
    return units;
}

// Counts the characters that start before the given unit, so a position inside a surrogate pair
// rounds up to the character after it: in "1😀2", unit 2 gives 2 characters, as does unit 3.
int charactersForUnits(const QString &text, int units)
{
    int characters = 0;
    for (int pos = 0; pos < units && pos < text.size(); ++characters)
        pos += text.at(pos).isHighSurrogate() && pos + 1 < text.size() ? 2 : 1;
    return characters;
}

} // namespace

// model_ is declared before input_ and so is built first; input_ keeps a reference to *model_ and
// needs it to exist. The model starts from the palette's current text colour.
NValEdit::NValEdit(QWidget *parent)
    : QLineEdit(parent),
      model_(std::make_unique<NValEditModel>(palette().color(QPalette::Active, QPalette::Text).rgba())),
      input_(*model_)
{
    // The hooks capture this, so they are installed only once both members exist.
    model_->setHooks(makeModelHooks());
    input_.setHooks(makeInputHooks());
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAcceptDrops(false);
    setDragEnabled(false);
    // The input method is kept off here, again on each focus-in and after every read-only change,
    // because QLineEdit turns it back on.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // textChanged also fires when other code calls QLineEdit::setText; onBaseTextChanged sorts
    // those calls from the widget's own writes.
    connect(this, &QLineEdit::textChanged, this, &NValEdit::onBaseTextChanged);
}

NValEdit::~NValEdit() = default;

NValEditModel::Hooks NValEdit::makeModelHooks()
{
    NValEditModel::Hooks hooks;
    // The widget copies the model's text before it signals, so slots connected to changed()
    // already see the new text.
    hooks.changed = [this] {
        syncText();
        emit changed();
    };
    hooks.fontColor = [this](NValEditModel::Color color) { applyFontColor(color); };
    return hooks;
}

NValEditInput::Hooks NValEdit::makeInputHooks()
{
    NValEditInput::Hooks hooks;
    hooks.beep = [this] { services().beep(); };
    // The clipboard crosses between QString and UTF-8 std::string both ways; no clipboard text
    // stays nullopt rather than becoming an empty string.
    hooks.clipboardText = [this]() -> std::optional<std::string> {
        const std::optional<QString> text = services().clipboardText();
        if (!text)
            return std::nullopt;
        return text->toStdString();
    };
    hooks.setClipboardText = [this](const std::string &text) {
        services().setClipboardText(QString::fromStdString(text));
    };
    return hooks;
}

ControlServices &NValEdit::services()
{
    // With no services set, the widget's own system services are used.
    return services_ ? *services_ : systemServices_;
}

void NValEdit::setServices(ControlServices *services)
{
    services_ = services;
}

template <class Operation> void NValEdit::run(Operation &&operation)
{
    // The order matters: the user's current selection goes into the model first, so the operation
    // acts on what is selected on screen; read-only is copied afresh each time; afterwards the
    // widget shows the model's text and selection.
    pushSelection();
    model_->setReadOnly(isReadOnly());
    operation();
    syncFromModel();
}

// --- properties ------------------------------------------------------------

void NValEdit::beginLoading()
{
    model_->beginLoading();
}

void NValEdit::loaded()
{
    // Passed through run so the text held back while loading is shown once loading ends.
    run([this] { model_->loaded(); });
}

int NValEdit::MaxDigits() const
{
    return model_->MaxDigits();
}

void NValEdit::setMaxDigits(int digits)
{
    run([&] { model_->setMaxDigits(digits); });
}

bool NValEdit::PrmtNegative() const
{
    return model_->PrmtNegative();
}

void NValEdit::setPrmtNegative(bool allowed)
{
    run([&] { model_->setPrmtNegative(allowed); });
}

int NValEdit::FixDecimal() const
{
    return model_->FixDecimal();
}

void NValEdit::setFixDecimal(int decimals)
{
    run([&] { model_->setFixDecimal(decimals); });
}

bool NValEdit::DelAllClear() const
{
    return model_->DelAllClear();
}

void NValEdit::setDelAllClear(bool on)
{
    // Called directly rather than through run, so the widget's text and selection are not brought
    // back from the model afterwards; the same holds for EnterNext, ArrowNext and AutoSelect.
    model_->setDelAllClear(on);
}

char NValEdit::LeadingChar() const
{
    return model_->LeadingChar();
}

void NValEdit::setLeadingChar(char ch)
{
    run([&] { model_->setLeadingChar(ch); });
}

bool NValEdit::ZeroDisplay() const
{
    return model_->ZeroDisplay();
}

void NValEdit::setZeroDisplay(bool on)
{
    run([&] { model_->setZeroDisplay(on); });
}

Extended NValEdit::Value() const
{
    return model_->Value();
}

void NValEdit::setValue(Extended value)
{
    run([&] { model_->setValue(value); });
}

bool NValEdit::PutAComma() const
{
    return model_->PutAComma();
}

void NValEdit::setPutAComma(bool on)
{
    run([&] { model_->setPutAComma(on); });
}

bool NValEdit::EnterNext() const
{
    return model_->EnterNext();
}

void NValEdit::setEnterNext(bool on)
{
    model_->setEnterNext(on);
}

bool NValEdit::ArrowNext() const
{
    return model_->ArrowNext();
}

void NValEdit::setArrowNext(bool on)
{
    model_->setArrowNext(on);
}

QColor NValEdit::MinusColor() const
{
    return QColor::fromRgba(model_->MinusColor());
}

void NValEdit::setMinusColor(const QColor &color)
{
    run([&] { model_->setMinusColor(color.rgba()); });
}

bool NValEdit::AutoSelect() const
{
    return model_->AutoSelect();
}

void NValEdit::setAutoSelect(bool on)
{
    model_->setAutoSelect(on);
}

void NValEdit::setPasteUnits(const QStringList &units)
{
    // The units go to the model as UTF-8 strings, in the given order.
    std::vector<std::string> utf8;
    for (const QString &unit : units)
        utf8.push_back(unit.toStdString());
    model_->setPasteUnits(std::move(utf8));
}

const NValEditModel &NValEdit::model() const
{
    return *model_;
}

void NValEdit::setTextFromOutside(const QString &text)
{
    // The model reads the text as a number only when the widget has a parent; without one the text
    // is only written.
    run([&] { input_.setTextFromOutside(text.toStdString(), parentWidget() != nullptr); });
}

void NValEdit::onBaseTextChanged(const QString &text)
{
    // Skips the widget's own writes (syncing_) and any text equal to the model's, so only a real
    // outside change is read.
    if (syncing_ || text == QString::fromStdString(model_->text()))
        return;
    setTextFromOutside(text);
}

// --- mirroring the model ---------------------------------------------------

void NValEdit::pushSelection()
{
    // With nothing selected, the caret position stands as an empty selection; both ends are
    // converted from UTF-16 units to characters.
    const QString shown = text();
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int end = hasSelectedText() ? selectionEnd() : start;
    const int first = charactersForUnits(shown, start);
    model_->setSelection(first, charactersForUnits(shown, end) - first);
}

void NValEdit::syncText()
{
    const QString wanted = QString::fromStdString(model_->text());
    if (wanted == text())
        return;
    // syncing_ makes the textChanged raised by this setText return at once instead of coming back
    // as outside text.
    syncing_ = true;
    QLineEdit::setText(wanted);
    syncing_ = false;
}

void NValEdit::syncFromModel()
{
    // An empty model selection becomes a plain caret at its start; the two ends are converted back
    // from characters to units.
    syncText();
    const QString shown = text();
    const int start = unitsForCharacters(shown, model_->selStart());
    const int end = unitsForCharacters(shown, model_->selStart() + model_->selLength());
    if (end > start) {
        setSelection(start, end - start);
    } else {
        deselect();
        setCursorPosition(start);
    }
    // The widget's modified flag follows the model's, whatever QLineEdit::setText did to it.
    setModified(model_->modified());
}

// --- keys ------------------------------------------------------------------

void NValEdit::keyPressEvent(QKeyEvent *event)
{
    // Keys that act when pressed, such as Backspace, arrows and Enter, are handled first; any
    // other key is read as a typed character or command.
    if (!handleKeyDown(event))
        handleCharacter(event);
}

// With EnterNext off, a dialog's default and cancel buttons come first.
bool NValEdit::windowTakesEnterAndEscape() const
{
    return !model_->EnterNext() && qobject_cast<const QDialog *>(window()) != nullptr;
}

// The keys the field handles when they go down, whatever the modifiers.
bool NValEdit::handleKeyDown(QKeyEvent *event)
{
    // Each key handled here is accepted at the end; Left is swallowed without moving the caret.
    switch (event->key()) {
    case Qt::Key_Backspace:
        run([this] { input_.backspace(); });
        break;
    case Qt::Key_Delete:
        run([this] { input_.deleteKey(); }); // Shift+Delete never cuts
        break;
    case Qt::Key_Escape:
        if (windowTakesEnterAndEscape()) {
            // Ignored so that the dialog receives Escape and can close itself.
            event->ignore();
            return true;
        }
        run([this] { input_.escape(); });
        break;
    case Qt::Key_Home:
        run([this] { input_.home(); });
        break;
    case Qt::Key_Left:
        break; // the caret stays at the end
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!model_->EnterNext()) {
            passToBase(event); // the base only signals and lets the window see it
            return true;
        }
        // With EnterNext on, Enter moves the focus to the next widget in the tab order.
        focusNextPrevChild(true);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (!model_->ArrowNext()) {
            passToBase(event);
            return true;
        }
        // Down moves the focus forward and Up moves it back.
        focusNextPrevChild(event->key() == Qt::Key_Down);
        break;
    default:
        return false;
    }
    event->accept();
    return true;
}

void NValEdit::handleCharacter(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & (Qt::AltModifier | Qt::MetaModifier);
    const int key = event->key();

    char32_t command = 0;
    // Copy, Paste, Cut and Undo are matched through the platform's shortcuts and turned into the
    // control codes 3, 22, 24 and 26, which NValEditInput::keyPress reads. Other Ctrl+letter keys
    // become their codes, for example Ctrl+A gives 1, which keyPress ignores, so they are accepted
    // and do nothing.
    if (event->matches(QKeySequence::Copy))
        command = 3;
    else if (event->matches(QKeySequence::Paste))
        command = 22;
    else if (event->matches(QKeySequence::Cut))
        command = 24;
    else if (event->matches(QKeySequence::Undo))
        command = 26;
    else if (ctrl && !alt && key >= Qt::Key_A && key <= Qt::Key_Z)
        command = static_cast<char32_t>(key - Qt::Key_A + 1); // the control character the key types
    if (command != 0) {
        run([&] { input_.keyPress(command); });
        event->accept();
        return;
    }

    QString typed = event->text();
    // The keypad's decimal key types "," under some keyboard layouts; it is
    // the decimal point all the same.
    if ((modifiers & Qt::KeypadModifier) && (key == Qt::Key_Comma || key == Qt::Key_Period))
        typed = QStringLiteral(".");
    if (typed.isEmpty()) {
        passToBase(event); // Right, End, Insert, function keys: nothing that edits
        return;
    }
    // Ctrl together with Alt gets past this test, but then types nothing below and is only
    // accepted.
    if (alt && !ctrl) {
        event->ignore(); // menu and button mnemonics
        return;
    }
    if (!ctrl) {
        run([&] {
            // toUcs4 hands over a surrogate pair as one character; all the characters go through
            // one run, so the widget is updated once.
            for (char32_t ch : typed.toUcs4())
                input_.keyPress(ch);
        });
    }
    event->accept();
}

void NValEdit::passToBase(QKeyEvent *event)
{
    // Afterwards pushSelection takes in any caret move the base made (Right, End), and
    // syncFromModel puts the model's text back.
    syncing_ = true; // should the base ever edit, the model's text comes back below
    QLineEdit::keyPressEvent(event);
    syncing_ = false;
    pushSelection();
    syncFromModel();
}

// --- focus and mouse -------------------------------------------------------

void NValEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // A popup taking the focus only needs the display refreshed, not a new focus-in in the model.
    if (event->reason() == Qt::PopupFocusReason) {
        syncFromModel(); // back from our own menu: the field never lost the focus
        return;
    }
    // The base may have selected the text itself; the model decides instead.
    model_->setReadOnly(isReadOnly());
    // focusedByThisPress_ makes the press that follows skip a second mouseActivate; mouseActivate
    // marks the focus as coming from the mouse, so focusIn does not select everything.
    if (event->reason() == Qt::MouseFocusReason) {
        // Qt moves the focus before it delivers the press that caused it.
        input_.mouseActivate();
        focusedByThisPress_ = true;
    }
    input_.focusIn();
    syncFromModel();
}

void NValEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Cleared so a later press, after the focus has left and come back some other way, marks a
    // mouse activation again.
    focusedByThisPress_ = false;
    if (event->reason() == Qt::PopupFocusReason) {
        syncFromModel();
        return;
    }
    // Run through the input handler, which puts the value into its final shown form when the focus
    // leaves.
    run([this] { input_.focusOut(); });
}

void NValEdit::mousePressEvent(QMouseEvent *event)
{
    // A press on a field that already has the focus counts as a mouse activation too.
    if (!focusedByThisPress_)
        input_.mouseActivate();
    focusedByThisPress_ = false;
    // The middle button is accepted here and never reaches QLineEdit, so it pastes nothing.
    if (event->button() == Qt::MiddleButton) {
        event->accept(); // no selection paste
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void NValEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::MiddleButton)
        QLineEdit::mouseReleaseEvent(event);
    // QLineEdit first finishes any dragged selection, then run takes it into the model, and
    // mouseUp may collapse it to the caret at the end.
    run([this] { input_.mouseUp(); });
    event->accept();
}

void NValEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    // The word QLineEdit selects goes into the model, and doubleClick marks it so that the release
    // that follows keeps it; the widget is not refreshed here.
    QLineEdit::mouseDoubleClickEvent(event); // selects a word
    if (event->button() == Qt::LeftButton) {
        pushSelection();
        input_.doubleClick();
    }
}

// --- commands --------------------------------------------------------------

std::unique_ptr<QMenu> NValEdit::createContextMenu()
{
    // Taken first so the enabled states below match what is selected on screen.
    pushSelection();
    auto menu = std::make_unique<QMenu>(this);
    const bool editable = !isReadOnly();
    const bool selected = model_->selLength() > 0;
    const auto hasClipboardText = services().clipboardText().has_value();
    // Counted in characters to compare with the model's selection length.
    const int length = charactersForUnits(text(), static_cast<int>(text().size()));

    // Each command goes through run, like the same key would.
    QAction *undo =
        menu->addAction(QStringLiteral("元に戻す(&U)"), this, [this] { run([this] { input_.undo(); }); });
    undo->setEnabled(editable && model_->canUndo());
    menu->addSeparator();
    QAction *cut =
        menu->addAction(QStringLiteral("切り取り(&T)"), this, [this] { run([this] { input_.cut(); }); });
    cut->setEnabled(editable && selected);
    QAction *copy =
        menu->addAction(QStringLiteral("コピー(&C)"), this, [this] { run([this] { input_.copy(); }); });
    copy->setEnabled(selected);
    QAction *paste =
        menu->addAction(QStringLiteral("貼り付け(&P)"), this, [this] { run([this] { input_.paste(); }); });
    paste->setEnabled(editable && hasClipboardText);
    QAction *clear =
        menu->addAction(QStringLiteral("削除(&D)"), this, [this] { run([this] { input_.clear(); }); });
    clear->setEnabled(editable && selected);
    menu->addSeparator();
    QAction *selectAll = menu->addAction(QStringLiteral("すべて選択(&A)"), this,
                                         [this] { run([this] { model_->selectAll(); }); });
    // Select All is offered only when there is text and it is not all selected already.
    selectAll->setEnabled(length > 0 && model_->selLength() < length);
    return menu;
}

void NValEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu is destroyed once exec returns.
    const std::unique_ptr<QMenu> menu = createContextMenu();
    menu->exec(event->globalPos());
    event->accept();
}

// --- no input method, no drops ---------------------------------------------

QVariant NValEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // Reporting the input method as off keeps the platform from opening a composition window for
    // the field.
    if (query == Qt::ImEnabled)
        return false;
    return QLineEdit::inputMethodQuery(query);
}

void NValEdit::inputMethodEvent(QInputMethodEvent *event)
{
    event->ignore();
}

// Drops are refused here as well as through setAcceptDrops(false).
void NValEdit::dragEnterEvent(QDragEnterEvent *event)
{
    event->ignore();
}

void NValEdit::dragMoveEvent(QDragMoveEvent *event)
{
    event->ignore();
}

void NValEdit::dropEvent(QDropEvent *event)
{
    event->ignore();
}

// --- font colour -----------------------------------------------------------

NValEditModel::Color NValEdit::fontColor() const
{
    return palette().color(QPalette::Active, QPalette::Text).rgba();
}

void NValEdit::applyFontColor(NValEditModel::Color color)
{
    // applyingColor_ keeps the PaletteChange raised by setPalette from reaching the model as an
    // outside colour change. Setting both Active and Inactive keeps the colour when the window
    // loses focus.
    applyingColor_ = true;
    QPalette changed = palette();
    const QColor wanted = QColor::fromRgba(color);
    changed.setColor(QPalette::Active, QPalette::Text, wanted);
    changed.setColor(QPalette::Inactive, QPalette::Text, wanted);
    setPalette(changed);
    applyingColor_ = false;
}

void NValEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    switch (event->type()) {
    case QEvent::ReadOnlyChange:
        model_->setReadOnly(isReadOnly());
        setAttribute(Qt::WA_InputMethodEnabled, false); // QLineEdit switches it back on
        break;
    case QEvent::PaletteChange:
    case QEvent::FontChange:
        // Only palette and font changes from outside tell the model the new text colour.
        if (!applyingColor_)
            model_->fontColorChanged(fontColor());
        break;
    default:
        break;
    }
}

} // namespace kalvio
