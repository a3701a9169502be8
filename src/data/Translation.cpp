/*
 * Keeps the active language and its two installed translators in file-local state, and SetLanguage
 * swaps them. Text, Caption and HasText build dotted ids and look them up with qtTrId, which
 * returns the id itself when the table has no entry for it.
 */
#include "data/Translation.h"

#include "data/DateTime.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace velmar {
namespace {
Language current = Language::German;
std::unique_ptr<QTranslator> translator;
std::unique_ptr<QTranslator> qtTranslator; // Qt's own dialogs (print, file, font)

// "str9", "Str9" and "STR9" all become "STR9". Keys without that prefix pass through unchanged.
QString NormalisedKey(const QString& key)
{
    // Messages are STR + number; their case does not matter.
    if (key.startsWith(QLatin1String("str"), Qt::CaseInsensitive)) return QStringLiteral("STR") + key.mid(3);
    return key;
}

QString Lookup(const QByteArray& id)
{
    const QString t = qtTrId(id.constData());
    return t;
}
} // namespace

bool SetLanguage(Language language)
{
    current = language;
    // The language and the date names switch before the table loads. If the load fails, false is
    // returned and the tables installed earlier stay in place.
    SetDateNameLanguage(language == Language::German ? NameLanguage::German : NameLanguage::English);
    auto next = std::make_unique<QTranslator>();
    const QString file = language == Language::German ? QStringLiteral(":/i18n/velmar_de.qm")
                                                      : QStringLiteral(":/i18n/velmar_en.qm");
    // The new table is fully loaded before anything is removed, so a failed load leaves the
    // running translation untouched.
    if (!next->load(file)) return false;
    // Qt's standard dialogs speak the program's language too; English needs
    // no table. A missing table is no error: the dialogs stay English.
    std::unique_ptr<QTranslator> nextQt;
    if (language == Language::German) {
        nextQt = std::make_unique<QTranslator>();
        if (!nextQt->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            nextQt.reset();
    }
    // The program's table is installed after Qt's. Qt searches the translator installed last
    // first, so the program's ids take precedence.
    if (qtTranslator) QCoreApplication::removeTranslator(qtTranslator.get());
    qtTranslator = std::move(nextQt);
    if (qtTranslator) QCoreApplication::installTranslator(qtTranslator.get());
    if (translator) QCoreApplication::removeTranslator(translator.get());
    translator = std::move(next);
    QCoreApplication::installTranslator(translator.get());
    return true;
}

Language CurrentLanguage() { return current; }

Language LanguageForCode(const QString& code)
{
    // An empty code, or any code other than "49", gives English.
    return code == QLatin1String("49") ? Language::German : Language::English;
}

QString Text(const char* window, const QString& key)
{
    // For example, Text("Mainform", "Str9") looks up the id "Mainform.STR9".
    return Lookup(QByteArray(window) + '.' + NormalisedKey(key).toUtf8());
}

QString Caption(const char* window, const char* control, const char* property)
{
    return Lookup(QByteArray(window) + '.' + control + '.' + property);
}

// Always false for English, because no Qt table is loaded for it.
bool QtDialogsTranslated() { return qtTranslator != nullptr; }

// Relies on qtTrId returning the id unchanged when the active tables hold no entry for it.
bool HasText(const QString& id) { return qtTrId(id.toUtf8().constData()) != id; }

} // namespace velmar
