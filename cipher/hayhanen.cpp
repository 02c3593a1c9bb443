/*
 * Reads the 1953 message from a built-in resource and decodes it with its fixed key material, so
 * that a decoded text can be compared with the historical one.
 */
#include "cipher/hayhanen.h"

#include <QFile>

// Resources of a static library are registered by name, outside any namespace, once.
static void registerHollowNickelResource()
{
    // The initialiser of a local static runs on the first call only, and it has to run before the
    // resource path is opened.
    static const bool registered = [] {
        Q_INIT_RESOURCE(hollow_nickel);
        return true;
    }();
    (void)registered;
}

namespace cipher {

QString hollowNickelMessage()
{
    registerHollowNickelResource();
    QFile file(QStringLiteral(":/cipher/hollow_nickel.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Only whitespace around the whole text goes; line breaks between groups stay.
    return QString::fromLatin1(file.readAll()).trimmed();
}

KeyMaterial hollowNickelKeyMaterial()
{
    KeyMaterial material;
    material.keyword = kHayhanenKeyword;
    material.date = QStringLiteral("391945");
    material.phrase = QStringLiteral("Только слышно на улице где-то одинокая бродит гармонь");
    material.agentNumber = QStringLiteral("13");
    return material;
}

bool isHollowNickelText(const QString& plainText)
{
    // Decoded once: the text never changes.
    static const QString historical =
        decode(rulesOf(Variant::Hayhanen1953), hollowNickelKeyMaterial(), hollowNickelMessage()).text.text;
    return plainText == historical;
}

} // namespace cipher
