#pragma once

#include <QString>
#include <vector>

class Project1;
class QWidget;

namespace tools {

struct RefusedLine {
    int line;
    QString action;
    QString why;
};

// Performs one line of a probe script on the five windows as a user would:
//   click Form1.BitBtn2 | click Form1.RadioGroup1.0 | type Form1.Memo1 TEXT |
//   set Form1.Memo1 TEXT | select Form1.ComboBox1 3 | up/down Form1.UpDown3 |
//   close Form2 | tick Form2.Timer1 | save PATH | open PATH |
//   click Form1.BasisCells.25 (a cell, from 0) | type Form1.BasisCells TEXT (into the focused cell)
// A line that cannot be performed is recorded as refused and the script goes on.
class ScriptRunner {
public:
    explicit ScriptRunner(Project1& project) : project_(project) {}

    void perform(const QString& line, int lineNumber);
    const std::vector<RefusedLine>& refused() const { return refused_; }

private:
    // Empty when performed, else why not.
    QString tryPerform(const QString& verb, const QString& target, const QString& argument);
    QWidget* window(const QString& name) const;

    Project1& project_;
    std::vector<RefusedLine> refused_;
};

// "\n" becomes a line break (the Enter key when typed), "\\" a backslash.
QString unescapeScriptText(const QString& text);

} // namespace tools
