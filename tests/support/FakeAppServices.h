// A recording stand-in for the window's desktop services: counts beeps,
// keeps every message box that would have been shown, holds its own
// clipboard, answers the printer dialog, the save dialog and questions as
// configured (optionally pointing the printer at a PDF file and choosing
// for the user in the printer dialog) and records help
// requests.  Nothing blocks.
#pragma once

#include <QImage>
#include <QPrinter>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "app/platform/AppServices.h"

namespace kalvio {

class FakeAppServices : public AppServices {
public:
    enum class Kind { Information, Plain, Error, Question };
    struct Message {
        Kind kind;
        QWidget *parent;
        QString caption;
        QString text;
    };
    struct SaveDialog {
        QWidget *parent;
        QString caption;
        QString suggestedPath;
        QString filter;
    };
    struct HelpCall {
        QWidget *parent;
        QString fileName;
        QString command;
    };

    void beep() override { ++beeps; }
    std::optional<QString> clipboardText() const override { return clipboard; }
    void setClipboardText(const QString &text) override { clipboard = text; }

    void information(QWidget *parent, const QString &text) override
    {
        record({Kind::Information, parent, QStringLiteral("情報"), text});
    }
    void plainMessage(QWidget *parent, const QString &caption, const QString &text) override
    {
        record({Kind::Plain, parent, caption, text});
    }
    void errorMessage(QWidget *parent, const QString &caption, const QString &text) override
    {
        record({Kind::Error, parent, caption, text});
    }
    bool printerSetup(QWidget *, QPrinter &printer, int pageCount) override
    {
        ++printerSetupCalls;
        printerSetupPageCounts.push_back(pageCount);
        printerSetupDocNames.push_back(printer.docName());
        printerSetupOutputFiles.push_back(printer.outputFileName());
        if (!pdfPath.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdfPath);
        }
        if (onPrinterSetup)
            onPrinterSetup(printer);
        return printerSetupResult;
    }
    std::optional<QString> saveFileName(QWidget *parent, const QString &caption, const QString &suggestedPath,
                                        const QString &filter) override
    {
        saveDialogs.push_back({parent, caption, suggestedPath, filter});
        // A flow that keeps asking (No to every overwrite question) would
        // otherwise never end: past this many dialogs the user cancels.
        if (saveDialogs.size() > kMaxSaveDialogs)
            return std::nullopt;
        if (!saveAnswers.empty()) {
            // Taken apart rather than copied: GCC 12 takes a copied
            // optional<QString> for uninitialised.
            const bool cancelled = !saveAnswers.front().has_value();
            const QString path = saveAnswers.front().value_or(QString());
            saveAnswers.pop_front();
            if (cancelled)
                return std::nullopt;
            return path;
        }
        return saveAnswer;
    }
    bool question(QWidget *parent, const QString &caption, const QString &text) override
    {
        record({Kind::Question, parent, caption, text});
        return questionAnswer;
    }
    void setClipboardImage(const QImage &image) override { clipboardImage = image; }
    void showHelp(QWidget *parent, const QString &fileName, const QString &command) override
    {
        helpCalls.push_back({parent, fileName, command});
    }

    std::vector<Message> messagesOf(Kind kind) const
    {
        std::vector<Message> found;
        for (const Message &message : messages)
            if (message.kind == kind)
                found.push_back(message);
        return found;
    }

    int beeps = 0;
    std::optional<QString> clipboard;
    std::vector<Message> messages;
    // Runs while a message "is shown", before the handler goes on.
    std::function<void(const Message &)> onMessage;
    bool printerSetupResult = true;
    QString pdfPath;
    // Runs as the user's choices in the dialog (a page range, another
    // paper), after the printer was pointed at pdfPath.
    std::function<void(QPrinter &)> onPrinterSetup;
    int printerSetupCalls = 0;
    // What each printer dialog was opened with.
    std::vector<int> printerSetupPageCounts;
    std::vector<QString> printerSetupDocNames;
    std::vector<QString> printerSetupOutputFiles;
    std::vector<HelpCall> helpCalls;
    // The save dialog's answers, one per dialog in turn (a path, or nothing
    // for cancel); when they are used up, saveAnswer every time.
    std::deque<std::optional<QString>> saveAnswers;
    std::optional<QString> saveAnswer;
    static constexpr std::size_t kMaxSaveDialogs = 1000;
    std::vector<SaveDialog> saveDialogs;
    bool questionAnswer = true;
    QImage clipboardImage;

private:
    void record(Message message)
    {
        messages.push_back(message);
        if (onMessage)
            onMessage(message);
    }
};

} // namespace kalvio
