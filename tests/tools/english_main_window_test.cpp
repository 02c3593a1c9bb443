// The main window in English: after the same procedure every text a user reads is English,
// while the cipher gives the same cells and codes as in German.
#include <gtest/gtest.h>

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

QJsonObject probeState(const QString& language)
{
    QProcess probe;
    probe.start(QStringLiteral(VIC_PROBE_PATH),
                {QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("--lang"), language});
    // Clean the message, derive the keys, lay the board, encode.
    probe.write("click Form1.BitBtn2\n"
                "click Form1.BitBtn6\n"
                "click Form1.Button1\n"
                "click Form1.Button2\n");
    probe.closeWriteChannel();
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0) {
        ADD_FAILURE() << "probe --lang " << language.toStdString()
                      << " failed: " << probe.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
}

QJsonObject form1Of(const QJsonObject& state)
{
    return state[QStringLiteral("windows")][QStringLiteral("Form1")].toObject();
}

// Texts that stay the same in English, each with why. A control's text is named by the
// control; a status bar panel by the bar and its index.
const QHash<QString, const char*>& sameInEnglish()
{
    static const QHash<QString, const char*> texts{
        {QStringLiteral("Memo1"), "the message: cipher content, typed by the user"},
        {QStringLiteral("ComboBox1"), "the keyword and its sample list: cipher content"},
        {QStringLiteral("ComboBox3"), "the key phrase and its sample list: cipher content"},
        {QStringLiteral("Edit4"), "the keyword's letters"},
        {QStringLiteral("Memo3"), "the checkerboard's alphabet"},
        {QStringLiteral("StaticText4"), "\"Keyword\": the German interface uses the English term already"},
        {QStringLiteral("StatusBar1/6"), "\"Keyword:\": the German interface uses the English term already"},
        {QStringLiteral("StatusBar1/7"), "the keyword"},
        {QStringLiteral("StatusBar1/14"), "\"Agent\": the same word in both languages"},
        {QStringLiteral("StatusBar1/17"), "the start of the key phrase"},
    };
    return texts;
}

struct ShownText {
    QString place;
    QString german;
    QString english;
};

// Every text of a visible control, its items and its panels, in both runs side by side.
QList<ShownText> shownTexts(const QJsonObject& german, const QJsonObject& english)
{
    QList<ShownText> texts;
    for (auto it = german.begin(); it != german.end(); ++it) {
        const QJsonObject de = it.value().toObject();
        const QJsonObject en = english[it.key()].toObject();
        EXPECT_EQ(de[QStringLiteral("visible")], en[QStringLiteral("visible")]) << it.key().toStdString();
        if (!de[QStringLiteral("visible")].toBool())
            continue;
        if (de.contains(QStringLiteral("text")))
            texts.append({it.key(), de[QStringLiteral("text")].toString(), en[QStringLiteral("text")].toString()});
        for (const QString& list : {QStringLiteral("items"), QStringLiteral("panels")}) {
            const QJsonArray deList = de[list].toArray();
            const QJsonArray enList = en[list].toArray();
            EXPECT_EQ(deList.size(), enList.size()) << it.key().toStdString();
            // A combo box's items belong to it as a whole: the sample lists.
            const QString prefix = list == QStringLiteral("items") ? it.key() : it.key() + u'/';
            for (qsizetype i = 0; i < std::min(deList.size(), enList.size()); ++i)
                texts.append({list == QStringLiteral("items") ? prefix : prefix + QString::number(i),
                              deList[i].toString(), enList[i].toString()});
        }
    }
    return texts;
}

TEST(EnglishMainWindow, EveryTextIsEnglishAndTheCipherTheSame)
{
    const QJsonObject german = probeState(QStringLiteral("de"));
    const QJsonObject english = probeState(QStringLiteral("en"));
    const QJsonObject de = form1Of(german);
    const QJsonObject en = form1Of(english);
    ASSERT_FALSE(de.isEmpty());
    ASSERT_FALSE(en.isEmpty());
    for (const QJsonObject& state : {german, english}) {
        EXPECT_TRUE(state[QStringLiteral("refused")].toArray().isEmpty());
        EXPECT_TRUE(state[QStringLiteral("messages")].toArray().isEmpty());
    }
    // The procedure got as far as the codes.
    ASSERT_FALSE(de[QStringLiteral("texts")][QStringLiteral("CodeDigits")].toString().isEmpty());

    EXPECT_NE(de[QStringLiteral("caption")].toString().toStdString(),
              en[QStringLiteral("caption")].toString().toStdString());

    const QJsonObject deControls = de[QStringLiteral("controls")].toObject();
    const QJsonObject enControls = en[QStringLiteral("controls")].toObject();
    EXPECT_EQ(deControls.keys(), enControls.keys());
    const QList<ShownText> texts = shownTexts(deControls, enControls);
    ASSERT_FALSE(texts.isEmpty());
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    QSet<QString> allowedSeen;
    for (const ShownText& text : texts) {
        const std::string where = text.place.toStdString() + ": \"" + text.german.toStdString() + '"';
        if (!text.german.contains(letter)) {
            // Numbers, dates and the placeholders of what is not worked out yet.
            EXPECT_EQ(text.german.toStdString(), text.english.toStdString()) << where;
        } else if (sameInEnglish().contains(text.place)) {
            EXPECT_EQ(text.german.toStdString(), text.english.toStdString())
                << where << " stays as it is: " << sameInEnglish()[text.place];
            allowedSeen.insert(text.place);
        } else {
            EXPECT_NE(text.german.toStdString(), text.english.toStdString())
                << where << " is shown in German in the English window";
        }
    }
    // A renamed control must not leave its entry behind, passing nothing.
    for (auto it = sameInEnglish().begin(); it != sameInEnglish().end(); ++it)
        EXPECT_TRUE(allowedSeen.contains(it.key())) << it.key().toStdString() << " is not shown any more";

    // The language is only on the surface: every cell and every result is the German run's.
    EXPECT_EQ(de[QStringLiteral("grids")], en[QStringLiteral("grids")]);
    EXPECT_EQ(de[QStringLiteral("texts")], en[QStringLiteral("texts")]);
}

} // namespace
