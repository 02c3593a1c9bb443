#include "controls/message_sink.h"

#include <QMessageBox>

namespace controls {

void ModalMessageBoxes::show(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox box(caption == errorCaption() ? QMessageBox::Critical : QMessageBox::NoIcon,
                    caption, text, QMessageBox::Ok, parent);
    box.exec();
}

void MessageRecorder::show(QWidget*, const QString& caption, const QString& text)
{
    messages_.push_back({caption, text});
}

} // namespace controls
