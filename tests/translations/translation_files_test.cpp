// Each translation in translations/*.ts keeps the placeholders of its text: a translation that
// loses %2 would show the message without its number.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

struct TTsMessage {
    QString context;
    QString source;
    QString translation;
};

// Reads the file as a stream in one pass. A context's name comes before its messages, so the last
// name read is kept and copied into each message as it opens; source and translation then fill the
// newest entry.
std::vector<TTsMessage> Messages(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<TTsMessage> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        // readElementText leaves the reader on the closing tag of the same name, so the tests
        // below don't match by accident. A child element inside the text is an error, which ends
        // the loop and fails the check after it.
        if (xml.name() == QLatin1String("name")) context = xml.readElementText();
        if (xml.name() == QLatin1String("message")) messages.push_back({context, {}, {}});
        if (xml.name() == QLatin1String("source")) messages.back().source = xml.readElementText();
        if (xml.name() == QLatin1String("translation"))
            messages.back().translation = xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

std::set<QString> Placeholders(const QString& text) {
    // One digit is matched, and the set drops order and repeats: "%2 of %1" and "%1, %2, %1" both
    // give {%1, %2}.
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    std::set<QString> found;
    for (const auto& match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

TEST(TranslationFiles, EachTranslationKeepsThePlaceholdersOfItsText) {
    const QDir folder(QStringLiteral(TRANSLATIONS_DIR));
    const QStringList files = folder.entryList({QStringLiteral("*.ts")});
    // Without this, a wrong or empty folder would pass, as the loop would never run.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        const std::vector<TTsMessage> messages = Messages(folder.filePath(file));
        EXPECT_FALSE(messages.empty()) << file.toStdString();
        for (const TTsMessage& message : messages) {
            SCOPED_TRACE(
                (file + QLatin1Char(' ') + message.context + QLatin1Char(' ') + message.source)
                    .toStdString());
            EXPECT_FALSE(message.translation.isEmpty());
            // Equality works both ways: a placeholder the source lacks fails as well as a lost
            // one.
            EXPECT_EQ(Placeholders(message.translation), Placeholders(message.source));
        }
    }
}

} // namespace
