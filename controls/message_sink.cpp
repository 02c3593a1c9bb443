/*
 * Shows messages and questions in blocking QMessageBoxes, or records them and answers from queues.
 * The captions do more than label a box: show() tells an error from other messages by its caption
 * alone, and the recorder files questions under the question caption, in one list with the
 * messages.
 */
#include "controls/message_sink.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace controls {

// Translated at each call, so a caption follows the translator installed at that moment; without
// one the German text stands.
QString MessageSink::achtungCaption() { return QCoreApplication::translate("MessageSink", "Achtung"); }
QString MessageSink::errorCaption() { return QCoreApplication::translate("MessageSink", "Fehler"); }
QString MessageSink::questionCaption() { return QCoreApplication::translate("MessageSink", "Rückfrage"); }

void ModalMessageBoxes::show(QWidget* parent, const QString& caption, const QString& text)
{
    // Only text equal to errorCaption() brings the critical icon, so a translation must keep that
    // caption distinct from the others.
    QMessageBox box(caption == errorCaption() ? QMessageBox::Critical : QMessageBox::NoIcon,
                    caption, text, QMessageBox::Ok, parent);
    // A box's text may be selected and copied (an evaluation, an error to pass on); it looks the same.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

bool ModalMessageBoxes::ask(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Question, questionCaption(), text, QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(QCoreApplication::translate("MessageSink", "&Ja"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QCoreApplication::translate("MessageSink", "&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    // Esc or closing the box thus counts as "Nein".
    box.setEscapeButton(no);
    box.exec();
    // With buttons of one's own the result of exec() does not name the choice, so the clicked
    // button is compared.
    return box.clickedButton() == yes;
}

MessageSink::SaveChoice ModalMessageBoxes::askToSave(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Question, questionCaption(), text, QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(QCoreApplication::translate("MessageSink", "&Speichern"), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(QCoreApplication::translate("MessageSink", "&Verwerfen"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QCoreApplication::translate("MessageSink", "Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveChoice::Save;
    // Whatever is neither save nor discard becomes Cancel, so unsaved changes are let go only on
    // an explicit click.
    return box.clickedButton() == discard ? SaveChoice::Discard : SaveChoice::Cancel;
}

void MessageRecorder::show(QWidget*, const QString& caption, const QString& text)
{
    messages_.push_back({caption, text});
}

bool MessageRecorder::ask(QWidget*, const QString& text)
{
    // Recorded before the answer is looked up, so a question is listed even when no answer was
    // queued.
    messages_.push_back({questionCaption(), text});
    if (answers_.empty())
        return true;
    const bool yes = answers_.front();
    answers_.pop_front();
    return yes;
}

} // namespace controls

namespace controls {

MessageSink::SaveChoice MessageRecorder::askToSave(QWidget*, const QString& text)
{
    messages_.push_back({questionCaption(), text});
    // Choices have their own queue: an answer given with answerNext() is not used up here.
    if (choices_.empty())
        return SaveChoice::Discard;
    const SaveChoice choice = choices_.front();
    choices_.pop_front();
    return choice;
}

} // namespace controls
