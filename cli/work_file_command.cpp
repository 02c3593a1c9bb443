/*
 * Turns a finished encoding into a work file that holds the same job as a run of button presses.
 * The request and the encoding's keys fill a set of window inputs, and a copy of them goes into
 * the document with every step, so a step shows the fields as they stood at its press. The
 * finished document is then serialised and written to disk in a separate call.
 */
#include "cli/command_line.h"

#include "text_rules/user_error.h"
#include "work/work_file.h"

#include <QSaveFile>

namespace cli {
namespace {

using work::Window;

// A number as a user types it into the field beside its spinner.
work::SpunNumber spun(const QString& text) { return {text, text.toInt()}; }

// The main window's fields before the first press, with the phrase as the request gives it. The
// encoding's board must hold a BoardChoice: std::get throws std::bad_variant_access for another
// alternative, which is no UserError.
work::MainInputs mainInputsOf(const Request& request, const QString& message, const cipher::Encoding& encoding)
{
    const cipher::KeyMaterial& material = request.material;
    work::MainInputs inputs;
    inputs.message = message;
    inputs.keyword = material.keyword;
    // Text and number are both kept, so a day "05" becomes {"05", 5} and its leading zero
    // survives.
    inputs.day = spun(request.date.day);
    inputs.month = spun(request.date.month);
    inputs.year = spun(request.date.year);
    inputs.randomNumber = material.randomNumber;
    inputs.phrase = material.phrase;
    inputs.agent = spun(material.agentNumber);
    // Set by hand; computed ones are ticked once the key block is there.
    inputs.blanks = std::get<cipher::BoardChoice>(encoding.board).blanks;
    inputs.blanksComputed = false;
    inputs.direction = material.direction;
    return inputs;
}

} // namespace

work::WorkDocument encodingWork(const Request& request, const QString& message, const QString& fillPattern,
                                const cipher::Encoding& encoding)
{
    work::WorkInputs inputs;
    inputs.main = mainInputsOf(request, message, encoding);
    work::WorkDocument document;
    // Captures inputs by reference but stores a copy in the step, so a change to inputs shows from
    // the next press on and leaves earlier steps alone.
    const auto press = [&](Window window, const char* step) {
        document.steps.push_back({window, QString::fromLatin1(step), inputs, {}, {}});
    };
    // The buttons a user presses for the whole encoding, window by window; the key derivation
    // writes the phrase back into its field as it read it.
    press(Window::Main, "clean");
    press(Window::Main, "deriveKeys");
    inputs.main.phrase = encoding.keys.cleanedPhrase;
    inputs.main.blanksComputed = !request.material.blanks.has_value();
    for (const char* step : {"layBoard", "encode", "openTransposition"})
        press(Window::Main, step);
    inputs.transposition = work::TranspositionInputs{request.fill == Fill::Fixed, std::nullopt};
    press(Window::Transposition, "fetchKeys");
    // Set after the fetchKeys press, whose own step still has no second key.
    inputs.transposition->secondKey = encoding.keys.key2;
    press(Window::Transposition, "fillUp");
    // Must follow the fillUp press directly, since back() is then that step; with the fixed fill
    // its digits stay empty.
    if (request.fill == Fill::Random)
        document.steps.back().randomDigits = fillPattern;
    for (const char* step : {"writeTable", "transpose", "openTriangles"})
        press(Window::Transposition, step);
    inputs.triangles = work::TriangleInputs{std::nullopt};
    press(Window::Triangles, "takeOver");
    inputs.triangles->key = encoding.keys.key2;
    for (const char* step : {"markTriangles", "writeIn", "readOut"})
        press(Window::Triangles, step);
    // The state after the last press, with both keys filled in.
    document.inputs = inputs;
    document.shownWindows = {Window::Transposition, Window::Triangles};
    return document;
}

void saveWork(const QString& path, const work::WorkDocument& document)
{
    QSaveFile file(path);
    const QByteArray bytes = work::writeWorkDocument(document);
    // The order matters: commit runs only after every byte was accepted, and without it QSaveFile
    // leaves an existing file at the path untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw text_rules::UserError(text_rules::ErrorCode::FileNotWritable, path);
}

} // namespace cli
