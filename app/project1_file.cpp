#include "app/project1.h"

#include "controls/form_base.h"
#include "controls/message_sink.h"
#include "decode_window/tform5.h"
#include "main_window/tform1.h"
#include "text_rules/user_error.h"
#include "work/work_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSaveFile>

using text_rules::ErrorCode;
using text_rules::UserError;

namespace {

// Why a file could not be written, in the user's words.
QString saveFailure(const QFileDevice& file, const QString& path)
{
    // The new file is made beside the old one: a folder the user may not write to refuses it.
    if (file.error() == QFileDevice::OpenError && !QFileInfo(QFileInfo(path).absolutePath()).isWritable())
        return QCoreApplication::translate("WorkFile", "Keine Schreibberechtigung für den Ordner.");
    switch (file.error()) {
    // A write cut short without an error of its own: the disk or the user's quota is full.
    case QFileDevice::NoError:
        return QCoreApplication::translate("WorkFile",
                                           "Sie wurde nicht vollständig geschrieben - ist der Datenträger voll?");
    case QFileDevice::PermissionsError:
    case QFileDevice::WriteError:
        return QCoreApplication::translate("WorkFile", "Keine Schreibberechtigung für die Datei oder ihren Ordner.");
    case QFileDevice::ResourceError:
        return QCoreApplication::translate("WorkFile", "Auf dem Datenträger ist kein Platz mehr.");
    case QFileDevice::OpenError:
        return QCoreApplication::translate("WorkFile", "Die Datei lässt sich nicht anlegen (%1).")
            .arg(file.errorString());
    default:
        return QCoreApplication::translate("WorkFile", "Beim Schreiben ging etwas schief (%1).")
            .arg(file.errorString());
    }
}

// The whole file, refused when it is larger than a work can be.
QByteArray readWorkBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw UserError(ErrorCode::FileNotOpened, QFileInfo(path).fileName(), file.errorString());
    if (file.size() > work::kMaxWorkFileBytes)
        throw UserError(ErrorCode::FileTooLarge, file.size(), work::kMaxWorkFileBytes);
    return file.read(work::kMaxWorkFileBytes + 1);
}

} // namespace

bool Project1::saveWork(const QString& path)
{
    const QByteArray bytes = work::writeWorkDocument(session_.document());
    // Written beside the old file and put in its place only once complete: a write that
    // fails half-way leaves the old file as it was.
    // Unbuffered, so that a write cut short (a full disk) shows at once; the size is checked
    // too, since a flush that fails half-way may go unreported.
    QSaveFile file(path);
    QString failure;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size() ||
        file.size() != bytes.size()) {
        failure = saveFailure(file, path);
        file.cancelWriting();
    } else if (!file.commit()) {
        failure = saveFailure(file, path);
    }
    if (!failure.isEmpty()) {
        session_.sink().achtung(form1_.get(), text_rules::errorText(ErrorCode::FileNotSaved,
                                                                     {QFileInfo(path).fileName(), failure}));
        return false;
    }
    workFile_ = path;
    session_.setModified(false);
    showTitle();
    return true;
}

bool Project1::openWork(const QString& path)
{
    work::WorkDocument document;
    try {
        document = work::readWorkDocument(readWorkBytes(path));
        // Tried out first on windows of its own that never show: a field that does not take
        // its value or a step that cannot be pressed leaves the work on screen untouched.
        controls::MessageRecorder quiet;
        Project1 trial(quiet, std::nullopt, true);
        trial.form1().show();
        trial.session().replay(document);
    } catch (const UserError& error) {
        const QString reason = error.code() == ErrorCode::FileNotOpened ? error.arguments().value(1) : error.message();
        session_.sink().achtung(form1_.get(), text_rules::errorText(ErrorCode::FileNotOpened,
                                                                     {QFileInfo(path).fileName(), reason}));
        return false;
    }
    if (session_.hasSteps())
        returnAllToStart();
    try {
        session_.replay(document);
    } catch (const UserError& error) {
        // Only where this program's windows differ from fresh ones, as the trial's were.
        session_.sink().achtung(form1_.get(), text_rules::errorText(ErrorCode::FileNotOpened,
                                                                     {QFileInfo(path).fileName(), error.message()}));
        return false;
    }
    workFile_ = path;
    session_.setModified(false);
    showTitle();
    return true;
}

void Project1::startNewWork()
{
    returnAllToStart();
    workFile_.clear();
    session_.setModified(false);
    showTitle();
}

void Project1::returnAllToStart()
{
    // "Wiederholen" takes the main window and both transpositions back; the decoding window
    // and the blank window go back too, and every secondary window closes.
    form1_->BitBtn3->click();
    if (form2_) {
        for (controls::FormBase* secondary : secondaryWindows()) {
            secondary->returnToStart();
            secondary->hide();
        }
    }
    session_.clearSteps();
}
