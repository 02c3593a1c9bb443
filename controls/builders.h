#pragma once

#include "cells/cell.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QWidget;

namespace controls {

class FilteredLineEdit;
class Memo;
class RadioGroup;
class StatusBar;
class UpDown;

// The kind name of a control as tests and the probe see it ("button", "label", ...).
QString kindOf(const QObject* control);
void setKind(QObject* control, const char* kind);

// Text and background colours of a control.
void setTextColour(QWidget* control, cells::Rgb colour);
void setBaseColour(QWidget* control, cells::Rgb colour);

enum class Glyph { None, Ok, Cancel, Retry, Close, All, Help };

// Factories for the layout tables: each control gets its name, place, text and font.
// A size of -1 leaves the control at its natural size.
QGroupBox* makeGroupBox(QWidget* parent, const char* name, QRect place, const QString& caption);
QWidget* makePanel(QWidget* parent, const char* name, QRect place);
QLabel* makeStaticText(QWidget* parent, const char* name, QPoint place, const QString& text,
                       const QFont& font, cells::Rgb colour = cells::colours::clBlack);
QLabel* makeLabel(QWidget* parent, const char* name, QPoint place, const QString& text,
                  const QFont& font, cells::Rgb colour = cells::colours::clBlack);
// A sunken panel that shows one centred text (the blank window's result fields).
QLabel* makeTextPanel(QWidget* parent, const char* name, QRect place, const QString& text, const QFont& font,
                      cells::Rgb colour);
QLineEdit* makeEdit(QWidget* parent, const char* name, QRect place, const QString& text, const QFont& font,
                    bool enabled = true);
// An empty edit that lets typed, pasted and dropped text in only through filter.
FilteredLineEdit* makeFilteredEdit(QWidget* parent, const char* name, QRect place, const QFont& font,
                                   std::function<QString(const QString&)> filter);
Memo* makeMemo(QWidget* parent, const char* name, QRect place, const QFont& font);
QComboBox* makeComboBox(QWidget* parent, const char* name, QRect place, const QStringList& items,
                        const QString& text, const QFont& font);
QCheckBox* makeCheckBox(QWidget* parent, const char* name, QRect place, const QString& caption,
                        const QFont& font, bool enabled = true);
QPushButton* makeButton(QWidget* parent, const char* name, QRect place, const QString& caption,
                        Glyph glyph = Glyph::None, bool enabled = true);
UpDown* makeUpDown(QWidget* parent, const char* name, QRect place, int min, int max, int position);
RadioGroup* makeRadioGroup(QWidget* parent, const char* name, QRect place, const QString& caption,
                           const QStringList& items, int itemIndex);
QTimer* makeTimer(QObject* parent, const char* name, int interval);
// A status bar of fixed-width panels {text, width} along the bottom edge of the window.
StatusBar* makeStatusBar(QWidget* window, const char* name, std::vector<std::pair<QString, int>> panels);

// The standard captions of the retry and close glyph buttons.
QString retryCaption();
QString closeCaption();

} // namespace controls
