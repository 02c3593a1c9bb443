#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace controls {

// Every modal box the program shows goes through one sink: the program shows real boxes,
// tests and the probe record them instead of blocking.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void show(QWidget* parent, const QString& caption, const QString& text) = 0;

    // The program's own messages.
    void achtung(QWidget* parent, const QString& text) { show(parent, achtungCaption(), text); }
    // The error box of a failed number conversion or division.
    void error(QWidget* parent, const QString& text) { show(parent, errorCaption(), text); }

    static QString achtungCaption() { return QStringLiteral("Achtung"); }
    static QString errorCaption() { return QStringLiteral("Fehler"); }
};

// Real modal boxes with one OK button.
class ModalMessageBoxes : public MessageSink {
public:
    void show(QWidget* parent, const QString& caption, const QString& text) override;
};

struct ShownMessage {
    QString caption;
    QString text;
    bool operator==(const ShownMessage&) const = default;
};

// Records every box as if it had been answered with OK at once.
class MessageRecorder : public MessageSink {
public:
    void show(QWidget* parent, const QString& caption, const QString& text) override;
    const std::vector<ShownMessage>& messages() const { return messages_; }
    void clear() { messages_.clear(); }

private:
    std::vector<ShownMessage> messages_;
};

} // namespace controls
