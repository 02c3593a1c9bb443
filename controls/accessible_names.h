#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

class QLabel;
class QWidget;

namespace controls {

// What a label says of the control beside it: its text without the leading dots that tie
// it to the line above and without its trailing colon.
QString labelName(const QLabel* label);

// Names a control for a screen reader; a combo box's typed text too, where the reader lands.
void nameForScreenReaders(QWidget* control, const QString& name);

// Names each control by the label a sighted user reads beside it. The names are the labels'
// texts, so they come in the language the labels are shown in.
// Each label is also made its control's buddy: on Linux a screen reader names a list box by
// the label it is labelled by, its own name being its text.
void nameByLabels(std::initializer_list<std::pair<QWidget*, QLabel*>> pairs);

// Names the day, month and year fields of a date, which share one label.
void nameDateFields(QWidget* day, QWidget* month, QWidget* year);

} // namespace controls
