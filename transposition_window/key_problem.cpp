/*
 * Words the verdict of cells::KeyTable::fit() as the German warning that BitBtn2Click and
 * BitBtn3Click show before they touch the table.
 */
#include "transposition_window/key_problem.h"

#include "cells/key_table.h"

#include <QCoreApplication>

namespace transposition_window {

QString keyProblem(const QString& key)
{
    switch (cells::KeyTable::fit(key)) {
    case cells::KeyTable::KeyFit::NoDigit:
        return QCoreApplication::translate("TForm2", "Der erste Transpositions-Key enthält keine Ziffer - "
                                                     "die Tabelle kann nicht angelegt werden.");
    case cells::KeyTable::KeyFit::TooLong:
        // The chained arg() calls fill %1, then %2; the limit named is one below kColumns.
        return QCoreApplication::translate("TForm2", "Der erste Transpositions-Key hat %1 Ziffern - die Tabelle fasst höchstens %2 Spalten.")
            .arg(key.length())
            .arg(cells::KeyTable::kColumns - 1);
    case cells::KeyTable::KeyFit::Fits:
        break;
    }
    return {};
}

} // namespace transposition_window
