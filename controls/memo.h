#pragma once

#include <QPlainTextEdit>

namespace controls {

// A multi-line edit whose text carries every line break as carriage return + line feed,
// the form in which the cleaning rules expect a message.
class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Memo(QWidget* parent);

    QString text() const;
    void setText(const QString& text);
    void clear() { setText({}); }
};

} // namespace controls
