#pragma once

#include "exercise/step_exercise.h"

#include <QString>

#include <vector>

namespace exercise {

// A text the learner types in whole, as a memo takes it: the step's digits or letters, checked
// character by character. Blanks and line breaks are not compared, so five-digit groups may be
// typed with or without their blanks.
class TextExercise {
public:
    TextExercise(QString solution, Takes takes, HintOf hint);

    // The text as the step shows it.
    const QString& solution() const { return solution_; }
    // The characters compared, without blanks and line breaks.
    const QString& characters() const { return characters_; }
    Takes takes() const { return takes_; }

    // Whether a typed character may go in: blanks and line breaks always, else what the text takes.
    bool accepts(QChar character) const;

    struct Compared {
        // The places in the entry of its characters that differ from the solution's.
        std::vector<qsizetype> wrongAt;
        // Characters still missing at the end, and ones typed beyond it.
        qsizetype missing = 0;
        qsizetype beyond = 0;
        bool right() const { return wrongAt.empty() && missing == 0 && beyond == 0; }
    };
    Compared compare(const QString& entry) const;
    // The entry mended at its first wrong or missing character; none when it is right.
    std::optional<QString> withNextCharacterShown(const QString& entry) const;
    // The index among the compared characters of the entry's character at a place.
    static qsizetype characterIndexAt(const QString& entry, qsizetype place);
    QString hint(qsizetype characterIndex) const;

private:
    QString solution_;
    QString characters_;
    Takes takes_;
    HintOf hint_;
};

} // namespace exercise
