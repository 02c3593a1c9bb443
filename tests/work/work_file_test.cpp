/*
 * Builds one document of three steps and uses it to check the JSON form of saved work from two
 * sides. One test writes the document and reads it back, comparing the whole value; the other
 * parses the written bytes itself, so it pins the stored layout that a round trip alone would not
 * notice changing.
 */
#include "work/work_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using work::Window;

// Each step takes the state of inputs at its push_back, so the order of edits and pushes decides
// what differs between steps, which the window lists expected below depend on.
work::WorkDocument threeSteps()
{
    work::WorkDocument document;
    work::WorkInputs inputs;
    inputs.main.message = QStringLiteral("Treffen morgen um acht.\r\nGruss");
    inputs.main.keyword = QStringLiteral("SCHWARZWALD");
    inputs.main.day = {QStringLiteral("17"), 17};
    // Text and number disagree on purpose: 1989 cannot be worked out from 19x9, so both have to be
    // stored.
    inputs.main.year = {QStringLiteral("19x9"), 1989};
    inputs.main.direction = cipher::RestDirection::Forward;
    document.steps.push_back({Window::Main, QStringLiteral("clean"), inputs, {}, {}});
    inputs.main.blanks = {3, 7};
    inputs.transposition = work::TranspositionInputs{false, std::nullopt};
    inputs.triangles = work::TriangleInputs{};
    inputs.decoding = work::DecodingInputs{};
    inputs.decoding->variant = QStringLiteral("1953");
    document.steps.push_back({Window::Main, QStringLiteral("clearMessage"), inputs, {false, true}, {}});
    inputs.transposition->secondKey = QStringLiteral("4567890");
    document.steps.push_back({Window::Transposition, QStringLiteral("fillUp"), inputs, {}, QStringLiteral("0123456789")});
    inputs.triangles->key = QStringLiteral("");
    document.inputs = inputs;
    document.shownWindows = {Window::Transposition, Window::Decoding};
    return document;
}

TEST(WorkFile, ReadsBackWhatItWrote)
{
    const work::WorkDocument document = threeSteps();
    EXPECT_EQ(work::readWorkDocument(work::writeWorkDocument(document)), document);
}

// A step keeps only the windows whose inputs changed since the step before; windows not
// built yet are null.
TEST(WorkFile, AStepHoldsOnlyTheInputsThatChanged)
{
    const QJsonObject root = QJsonDocument::fromJson(work::writeWorkDocument(threeSteps())).object();
    EXPECT_EQ(root[QStringLiteral("format")].toString(), QStringLiteral("vic-werkbank-arbeit"));
    EXPECT_EQ(root[QStringLiteral("version")].toInt(), 1);
    const QJsonArray steps = root[QStringLiteral("steps")].toArray();
    ASSERT_EQ(steps.size(), 3);
    // keys() returns names in sorted order, so the expected lists are alphabetical.
    const auto windows = [&](int step) { return steps[step][QStringLiteral("inputs")].toObject().keys(); };
    EXPECT_EQ(windows(0), (QStringList{QStringLiteral("decoding"), QStringLiteral("main"),
                                       QStringLiteral("transposition"), QStringLiteral("triangles")}));
    // A missing key would give Undefined, for which isNull() is false, so this demands an explicit
    // null.
    EXPECT_TRUE(steps[0][QStringLiteral("inputs")][QStringLiteral("decoding")].isNull());
    // Main appears because its blanks became 3 and 7, the other three because they now exist.
    EXPECT_EQ(windows(1), (QStringList{QStringLiteral("decoding"), QStringLiteral("main"),
                                       QStringLiteral("transposition"), QStringLiteral("triangles")}));
    // Only secondKey was edited between the second and third push.
    EXPECT_EQ(windows(2), QStringList{QStringLiteral("transposition")});
    EXPECT_EQ(steps[2][QStringLiteral("randomDigits")].toString(), QStringLiteral("0123456789"));
}

} // namespace
