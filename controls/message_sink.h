#pragma once

#include <QString>

#include <deque>
#include <vector>

class QWidget;

namespace controls {

// Every modal box the program shows goes through one sink: the program shows real boxes,
// tests and the probe record them instead of blocking.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void show(QWidget* parent, const QString& caption, const QString& text) = 0;
    // A question before something that cannot be taken back, answered "Ja" or "Nein";
    // true for "Ja".
    virtual bool ask(QWidget* parent, const QString& text) = 0;
    // Before unsaved changes would be lost: save them first, let them go, or stay.
    enum class SaveChoice { Save, Discard, Cancel };
    virtual SaveChoice askToSave(QWidget* parent, const QString& text) = 0;

    // The program's own messages.
    void achtung(QWidget* parent, const QString& text) { show(parent, achtungCaption(), text); }
    // The error box of a failed number conversion or division.
    void error(QWidget* parent, const QString& text) { show(parent, errorCaption(), text); }

    static QString achtungCaption();
    static QString errorCaption();
    static QString questionCaption();
};

// Real modal boxes: one OK button, or "Ja" and "Nein" with "Nein" as the default, so that
// an Enter pressed once too often keeps what is there.
class ModalMessageBoxes : public MessageSink {
public:
    void show(QWidget* parent, const QString& caption, const QString& text) override;
    bool ask(QWidget* parent, const QString& text) override;
    SaveChoice askToSave(QWidget* parent, const QString& text) override;
};

struct ShownMessage {
    QString caption;
    QString text;
    bool operator==(const ShownMessage&) const = default;
};

// Records every box as if it had been answered at once: with OK, and a question with the
// next of the answers given, "Ja" when none is left; the question before unsaved changes
// are lost with the next choice given, "Verwerfen" when none is left.
class MessageRecorder : public MessageSink {
public:
    void show(QWidget* parent, const QString& caption, const QString& text) override;
    bool ask(QWidget* parent, const QString& text) override;
    SaveChoice askToSave(QWidget* parent, const QString& text) override;
    const std::vector<ShownMessage>& messages() const { return messages_; }
    void clear() { messages_.clear(); }
    // The answer to the next question not yet answered.
    void answerNext(bool yes) { answers_.push_back(yes); }
    void chooseNext(SaveChoice choice) { choices_.push_back(choice); }

private:
    std::vector<ShownMessage> messages_;
    std::deque<bool> answers_;
    std::deque<SaveChoice> choices_;
};

} // namespace controls
