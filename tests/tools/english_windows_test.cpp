// The windows in English: after the same procedure every text a user reads is English, in
// every window and every message box, while the cipher gives the same cells and codes as in German.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

// A script of the recorded probe states, beside this file.
QByteArray recordedScript(const char* name)
{
    QFile file(QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("probe_records/%1.script").arg(QString::fromLatin1(name))));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

QJsonObject probeState(const QString& language, const QByteArray& script)
{
    QProcess probe;
    probe.start(QStringLiteral(VIC_PROBE_PATH),
                {QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("--lang"), language});
    probe.write(script);
    probe.closeWriteChannel();
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0) {
        ADD_FAILURE() << "probe --lang " << language.toStdString()
                      << " failed: " << probe.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
}


// Texts that stay the same in English, each with why. A control's text is named by its window
// and the control; a status bar panel by the bar and its index; a list's item by the list and
// "item" with its index, or all its items by "item *". A place followed by a quoted text allows
// that text alone, for a control that shows it among translated ones.
const QHash<QString, const char*>& sameInEnglish()
{
    static const QHash<QString, const char*> texts{
        {QStringLiteral("Form1.Memo1"), "the message: cipher content, typed by the user"},
        {QStringLiteral("Form1.ComboBox1"), "the keyword: cipher content"},
        {QStringLiteral("Form1.ComboBox1/item *"), "the sample keywords: cipher content"},
        {QStringLiteral("Form1.ComboBox3"), "the key phrase: cipher content"},
        {QStringLiteral("Form1.ComboBox3/item *"), "the sample key phrases: cipher content"},
        {QStringLiteral("Form1.Edit4"), "the keyword's letters"},
        {QStringLiteral("Form1.Memo3"), "the checkerboard's alphabet"},
        {QStringLiteral("Form1.StaticText4"), "\"Keyword\": the German interface uses the English term already"},
        {QStringLiteral("Form1.StatusBar1/6"), "\"Keyword:\": the German interface uses the English term already"},
        {QStringLiteral("Form1.StatusBar1/7"), "the keyword"},
        {QStringLiteral("Form1.StatusBar1/14"), "\"Agent\": the same word in both languages"},
        {QStringLiteral("Form1.StatusBar1/17"), "the start of the key phrase"},
        {QStringLiteral("Form5.ComboBox1/item 1"), "the 1953 variant: a name and a year"},
        {QStringLiteral("Form5.ComboBox1 \"Häyhänen 1953\""), "the 1953 variant chosen: a name and a year"},
        {QStringLiteral("Form5.Label7 \"x = 1, y = 4\""), "the 1953 width digits, named x and y as in their rule"},
        {QStringLiteral("Form5.Label8"), "the 1953 key phrase's letters and their ranks: cipher content"},
        {QStringLiteral("Form5.Edit2"), "the keyword"},
        {QStringLiteral("Form5.Edit6"), "the key phrase"},
        {QStringLiteral("Form5.Label4"), "the keyword's letters"},
        {QStringLiteral("Form5.Memo4"), "the plain text: cipher content"},
        {QStringLiteral("Form5.StaticText9"), "\"Keyword\": the German interface uses the English term already"},
    };
    return texts;
}

struct ShownText {
    QString place;
    QString german;
    QString english;
};

// Every text of a visible control, its items and its panels, in both runs side by side.
QList<ShownText> shownTexts(const QString& window, const QJsonObject& german, const QJsonObject& english)
{
    QList<ShownText> texts;
    for (auto it = german.begin(); it != german.end(); ++it) {
        const QJsonObject de = it.value().toObject();
        const QJsonObject en = english[it.key()].toObject();
        const QString place = window + u'.' + it.key();
        EXPECT_EQ(de[QStringLiteral("visible")], en[QStringLiteral("visible")]) << place.toStdString();
        if (!de[QStringLiteral("visible")].toBool())
            continue;
        if (de.contains(QStringLiteral("text")))
            texts.append({place, de[QStringLiteral("text")].toString(), en[QStringLiteral("text")].toString()});
        for (const QString& list : {QStringLiteral("items"), QStringLiteral("panels")}) {
            const QJsonArray deList = de[list].toArray();
            const QJsonArray enList = en[list].toArray();
            EXPECT_EQ(deList.size(), enList.size()) << place.toStdString();
            const QString prefix = place + (list == QStringLiteral("items") ? QStringLiteral("/item ") : QStringLiteral("/"));
            for (qsizetype i = 0; i < std::min(deList.size(), enList.size()); ++i)
                texts.append({prefix + QString::number(i), deList[i].toString(), enList[i].toString()});
        }
    }
    return texts;
}

// The allow-list's entry for a text: its place, the place with this text, or all items of its list.
QString allowedAs(const QString& place, const QString& text)
{
    if (sameInEnglish().contains(place))
        return place;
    if (const QString withText = place + QStringLiteral(" \"") + text + u'"'; sameInEnglish().contains(withText))
        return withText;
    const qsizetype item = place.lastIndexOf(QStringLiteral("/item "));
    const QString allItems = item < 0 ? QString() : place.left(item) + QStringLiteral("/item *");
    return sameInEnglish().contains(allItems) ? allItems : QString();
}

// Compares one text of both runs: without letters, or allowed, it stays; else it must differ.
void expectEnglish(const ShownText& text, QSet<QString>& allowedSeen)
{
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    const std::string where = text.place.toStdString() + ": \"" + text.german.toStdString() + '"';
    if (!text.german.contains(letter)) {
        // Numbers, dates and the placeholders of what is not worked out yet.
        EXPECT_EQ(text.german.toStdString(), text.english.toStdString()) << where;
    } else if (const QString allowed = allowedAs(text.place, text.german); !allowed.isEmpty()) {
        EXPECT_EQ(text.german.toStdString(), text.english.toStdString())
            << where << " stays as it is: " << sameInEnglish()[allowed];
        allowedSeen.insert(allowed);
    } else {
        EXPECT_NE(text.german.toStdString(), text.english.toStdString())
            << where << " is shown in German in the English window";
    }
}

// The texts of every shown window and box, and the cipher's results, after one script in both languages.
void expectEnglishAfter(const QByteArray& script, QSet<QString>& allowedSeen)
{
    const QJsonObject german = probeState(QStringLiteral("de"), script);
    const QJsonObject english = probeState(QStringLiteral("en"), script);
    ASSERT_FALSE(german.isEmpty());
    ASSERT_FALSE(english.isEmpty());
    EXPECT_TRUE(german[QStringLiteral("refused")].toArray().isEmpty());
    EXPECT_TRUE(english[QStringLiteral("refused")].toArray().isEmpty());

    const QJsonArray deBoxes = german[QStringLiteral("messages")].toArray();
    const QJsonArray enBoxes = english[QStringLiteral("messages")].toArray();
    EXPECT_EQ(deBoxes.size(), enBoxes.size());
    for (qsizetype i = 0; i < std::min(deBoxes.size(), enBoxes.size()); ++i) {
        for (const QString& part : {QStringLiteral("caption"), QStringLiteral("text")})
            expectEnglish({QStringLiteral("box %1 %2").arg(i).arg(part), deBoxes[i][part].toString(),
                           enBoxes[i][part].toString()},
                          allowedSeen);
    }

    const QJsonObject deWindows = german[QStringLiteral("windows")].toObject();
    const QJsonObject enWindows = english[QStringLiteral("windows")].toObject();
    for (const QString& window : deWindows.keys()) {
        const QJsonObject de = deWindows[window].toObject();
        const QJsonObject en = enWindows[window].toObject();
        EXPECT_EQ(de[QStringLiteral("visible")], en[QStringLiteral("visible")]) << window.toStdString();
        // The language is only on the surface: every cell and every result is the German run's.
        EXPECT_EQ(de[QStringLiteral("grids")], en[QStringLiteral("grids")]) << window.toStdString();
        EXPECT_EQ(de[QStringLiteral("texts")], en[QStringLiteral("texts")]) << window.toStdString();
        if (!de[QStringLiteral("visible")].toBool())
            continue;
        expectEnglish({window + QStringLiteral(" caption"), de[QStringLiteral("caption")].toString(),
                       en[QStringLiteral("caption")].toString()},
                      allowedSeen);
        const QJsonObject deControls = de[QStringLiteral("controls")].toObject();
        const QJsonObject enControls = en[QStringLiteral("controls")].toObject();
        EXPECT_EQ(deControls.keys(), enControls.keys()) << window.toStdString();
        for (const ShownText& text : shownTexts(window, deControls, enControls))
            expectEnglish(text, allowedSeen);
    }
}

// The whole encoding with every window, then its decoding; the key derivation's refusals
// with their boxes; and the decoding of the 1953 message.
TEST(EnglishWindows, EveryTextIsEnglishAndTheCipherTheSame)
{
    QSet<QString> allowedSeen;
    expectEnglishAfter(recordedScript("encoding_extended_revers_decoded"), allowedSeen);
    expectEnglishAfter(recordedScript("failures_in_keys"), allowedSeen);
    // The 1953 message with its historical key material, its board and the program's translation.
    expectEnglishAfter(recordedScript("decoding_1953"), allowedSeen);
    // A renamed control must not leave its entry behind, passing nothing.
    for (auto it = sameInEnglish().begin(); it != sameInEnglish().end(); ++it)
        EXPECT_TRUE(allowedSeen.contains(it.key())) << it.key().toStdString() << " is not shown any more";
}

} // namespace
