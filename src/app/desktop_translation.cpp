// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop entry, the AppStream metadata and the manual page in other
// languages, from the program's translation files: a translator edits one
// .ts file, and the build writes the translated fields into these files.
//
//   velmora_desktop_translation extract OUTPUT.cpp DESKTOP METAINFO MANPAGE
//       writes the files' English texts as translatable strings, for lupdate
//   velmora_desktop_translation desktop|metainfo|manpage TS LANGUAGE INPUT OUTPUT
//       writes INPUT with the translations of TS added (desktop entry,
//       metadata) or put in place of the English (manual page)
//
// A text without a finished translation stops the build: the files would
// otherwise be half English without anyone noticing.
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// The contexts of the texts in the translation files.
const QString Desktop_context = QStringLiteral("Desktop entry");
const QString Metainfo_context = QStringLiteral("AppStream metainfo");
const QString Manpage_context = QStringLiteral("Manual page");

[[noreturn]] void Fail(const QString& message)
{
    std::fprintf(stderr, "velmora_desktop_translation: %s\n", qPrintable(message));
    std::exit(1);
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("cannot read %1").arg(path));
    return file.readAll();
}

void Write(const QString& path, const QByteArray& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        Fail(QStringLiteral("cannot write %1").arg(path));
}

// ---- The units a translator translates, file by file ----------------------

// Desktop entry: the values of these keys; the keywords one by one.
const QStringList Desktop_keys = { QStringLiteral("Name"), QStringLiteral("GenericName"), QStringLiteral("Comment") };
const QString Keywords_key = QStringLiteral("Keywords");

QStringList Keywords_of(const QString& value)
{
    return value.split(u';', Qt::SkipEmptyParts);
}

// Metadata: the texts of these elements, with their white space made single.
bool Translatable_element(const QXmlStreamReader& xml, const QStringList& open)
{
    static const QStringList names = { QStringLiteral("summary"), QStringLiteral("p"), QStringLiteral("li"),
        QStringLiteral("caption"), QStringLiteral("keyword"), QStringLiteral("developer_name") };
    const QString name = xml.name().toString();
    return names.contains(name)
        || (name == QLatin1String("name") && !open.isEmpty() && open.last() == QLatin1String("developer"));
}

// Manual page: a block of text lines (with the font macros inside them)
// between two layout macros is one unit; so is a section heading and the
// date and the manual's name in the title line.
bool Layout_macro(const QString& line)
{
    static const QRegularExpression layout(QStringLiteral("^\\.(SH|SS|TH|TP|PP|LP|P|br|sp|IP|RS|RE|\\\\\")(\\s|$)"));
    return layout.match(line).hasMatch();
}

// The title line's arguments: name, section, date, source, manual.
QStringList Title_arguments(const QString& line)
{
    QStringList arguments;
    static const QRegularExpression argument(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
    for (auto it = argument.globalMatch(line.mid(4)); it.hasNext();) {
        const auto m = it.next();
        arguments << (m.capturedLength(1) || m.captured(0) == QLatin1String("\"\"") ? m.captured(1) : m.captured(2));
    }
    return arguments;
}

// A text line, or a macro with words in its quotes (the synopsis'
// "Qt options"); a block of macros alone (the synopsis) has none.
bool Has_words(const QString& line)
{
    static const QRegularExpression quoted_words(QStringLiteral("\"[^\"]*[A-Za-z][^\"]*\""));
    return !line.startsWith(u'.') || quoted_words.match(line).hasMatch();
}

// Every unit of the manual page, in order, given to `unit`; the English
// page's lines, with each line replaced by what `unit` returns for a
// heading, title argument or block of lines.
QStringList Manpage_units(const QStringList& lines, const std::function<QString(const QString&)>& unit)
{
    QStringList out;
    QStringList block;
    const auto close = [&] {
        if (std::any_of(block.begin(), block.end(), Has_words))
            out << unit(block.join(u'\n'));
        else
            out << block;
        block.clear();
    };
    for (const QString& line : lines) {
        if (!Layout_macro(line)) {
            block << line;
            continue;
        }
        close();
        if (line.startsWith(QLatin1String(".SH ")) || line.startsWith(QLatin1String(".SS "))) {
            out << line.left(4) + unit(line.mid(4));
        } else if (line.startsWith(QLatin1String(".TH "))) {
            QStringList arguments = Title_arguments(line);
            for (int i : { 2, 4 })
                if (i < arguments.size())
                    arguments[i] = unit(arguments[i]);
            for (QString& a : arguments)
                if (a.contains(u' ') || a.isEmpty())
                    a = u'"' + a + u'"';
            out << QStringLiteral(".TH ") + arguments.join(u' ');
        } else {
            out << line;
        }
    }
    close();
    return out;
}

QStringList Lines(const QByteArray& text)
{
    QStringList lines = QString::fromUtf8(text).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The keywords are the desktop entry's, translated once for both.
QString Metainfo_context_of(const QString& element)
{
    return element == QLatin1String("keyword") ? Desktop_context : Metainfo_context;
}

// Every unit of the metadata given to `unit` with its element's name; the document written again when `writer` is
// given, each translated element followed by its translation.
void Walk_metainfo(const QByteArray& text, const std::function<QString(const QString&, const QString&)>& unit,
    QXmlStreamWriter* writer, const QString& language)
{
    QXmlStreamReader xml(text);
    QStringList open;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && Translatable_element(xml, open)) {
            const QString name = xml.name().toString();
            const QXmlStreamAttributes attributes = xml.attributes();
            const QString english = xml.readElementText().simplified();
            const QString translated = unit(name, english);
            if (writer) {
                writer->writeStartElement(name);
                writer->writeAttributes(attributes);
                writer->writeCharacters(english);
                writer->writeEndElement();
                if (translated != english) {
                    writer->writeStartElement(name);
                    writer->writeAttribute(QStringLiteral("xml:lang"), language);
                    writer->writeCharacters(translated);
                    writer->writeEndElement();
                }
            }
            continue;
        }
        if (xml.isStartElement())
            open << xml.name().toString();
        if (xml.isEndElement())
            open.removeLast();
        if (!writer)
            continue;
        if (xml.isStartDocument())
            writer->writeStartDocument();
        else if (xml.isComment())
            writer->writeComment(xml.text().toString());
        else if (xml.isStartElement()) {
            writer->writeStartElement(xml.name().toString());
            writer->writeAttributes(xml.attributes());
        } else if (xml.isEndElement())
            writer->writeEndElement();
        else if (xml.isCharacters() && !xml.isWhitespace())
            writer->writeCharacters(xml.text().toString().simplified());
        else if (xml.isEndDocument())
            writer->writeEndDocument();
    }
    if (xml.hasError())
        Fail(QStringLiteral("metadata: %1 at line %2").arg(xml.errorString()).arg(xml.lineNumber()));
}

// ---- Extracting the English texts -----------------------------------------

QString Cpp_string(const QString& text)
{
    QString quoted;
    for (QChar c : text) {
        if (c == u'\\' || c == u'"')
            quoted += u'\\';
        if (c == u'\n')
            quoted += QStringLiteral("\\n");
        else
            quoted += c;
    }
    return u'"' + quoted + u'"';
}

void Extract(const QString& output, const QString& desktop, const QString& metainfo, const QString& manpage)
{
    QStringList lines = { QStringLiteral("// Generated by velmora_desktop_translation from the desktop entry, the "
                                         "AppStream metadata"),
        QStringLiteral("// and the manual page: their texts for the translation files. Not compiled."),
        QStringLiteral("#include <QtGlobal>"), QStringLiteral("static const char* const texts[] = {") };
    const auto add = [&](const QString& context, const QString& text) {
        const QString line
            = QStringLiteral("    QT_TRANSLATE_NOOP(%1, %2),").arg(Cpp_string(context), Cpp_string(text));
        if (!lines.contains(line))
            lines << line;
        return text;
    };
    for (const QString& line : Lines(Read(desktop))) {
        const QString key = line.section(u'=', 0, 0);
        const QString value = line.section(u'=', 1);
        if (Desktop_keys.contains(key))
            add(Desktop_context, value);
        else if (key == Keywords_key)
            for (const QString& keyword : Keywords_of(value))
                add(Desktop_context, keyword);
    }
    Walk_metainfo(Read(metainfo),
        [&](const QString& element, const QString& text) { return add(Metainfo_context_of(element), text); }, nullptr,
        {});
    Manpage_units(Lines(Read(manpage)), [&](const QString& text) { return add(Manpage_context, text); });
    lines << QStringLiteral("};") << QString();
    Write(output, lines.join(u'\n').toUtf8());
}

// ---- Merging the translations ----------------------------------------------

// The finished translations of a .ts file, by context and English text.
class Translations {
public:
    explicit Translations(const QString& ts_path)
        : path_(ts_path)
    {
        // TS > context > (name, message > (source, translation)); an
        // unfinished or vanished translation has a type.
        QXmlStreamReader xml(Read(ts_path));
        if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS"))
            Fail(QStringLiteral("%1 is not a translation file").arg(ts_path));
        while (xml.readNextStartElement()) {
            QString context;
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("name"))
                    context = xml.readElementText();
                else if (xml.name() == QLatin1String("message"))
                    read_message(xml, texts_[context]);
                else
                    xml.skipCurrentElement();
            }
        }
        if (xml.hasError())
            Fail(QStringLiteral("%1: %2 at line %3").arg(ts_path, xml.errorString()).arg(xml.lineNumber()));
    }

    QString of(const QString& context, const QString& english) const
    {
        const QString translated = texts_.value(context).value(english);
        if (translated.isEmpty())
            Fail(QStringLiteral("%1 has no finished translation of \"%2\" (context \"%3\"); run the "
                                "update_translations target and translate it")
                     .arg(path_, english, context));
        return translated;
    }

private:
    static void read_message(QXmlStreamReader& xml, QHash<QString, QString>& texts)
    {
        QString source;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation")
                && xml.attributes().value(QStringLiteral("type")).isEmpty())
                texts.insert(source, xml.readElementText(QXmlStreamReader::SkipChildElements));
            else
                xml.skipCurrentElement();
        }
    }

    QString path_;
    QHash<QString, QHash<QString, QString>> texts_;
};

QByteArray Desktop(const Translations& t, const QString& language, const QByteArray& english)
{
    QStringList out;
    for (const QString& line : Lines(english)) {
        out << line;
        const QString key = line.section(u'=', 0, 0);
        const QString value = line.section(u'=', 1);
        if (Desktop_keys.contains(key))
            out << QStringLiteral("%1[%2]=%3").arg(key, language, t.of(Desktop_context, value));
        else if (key == Keywords_key) {
            QStringList keywords;
            for (const QString& keyword : Keywords_of(value))
                keywords << t.of(Desktop_context, keyword);
            out << QStringLiteral("%1[%2]=%3;").arg(key, language, keywords.join(u';'));
        }
    }
    return (out.join(u'\n') + u'\n').toUtf8();
}

QByteArray Metainfo(const Translations& t, const QString& language, const QByteArray& english)
{
    QByteArray text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    Walk_metainfo(
        english, [&](const QString& element, const QString& unit) { return t.of(Metainfo_context_of(element), unit); },
        &writer, language);
    return text;
}

QByteArray Manpage(const Translations& t, const QByteArray& english)
{
    QStringList lines = Manpage_units(Lines(english), [&](const QString& unit) { return t.of(Manpage_context, unit); });
    // The formatter's hyphenation patterns are English ones: they would
    // break the translation's words in the wrong places. Without hyphens,
    // lines are set ragged rather than stretched.
    const auto title = std::find_if(
        lines.begin(), lines.end(), [](const QString& l) { return l.startsWith(QLatin1String(".TH ")); });
    if (title != lines.end())
        lines.insert(title - lines.begin() + 1, QStringLiteral(".nh\n.ad l"));
    return (lines.join(u'\n') + u'\n').toUtf8();
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString mode = arguments.value(0);
    if (mode == QLatin1String("extract") && arguments.size() == 5) {
        Extract(arguments[1], arguments[2], arguments[3], arguments[4]);
        return 0;
    }
    if (arguments.size() == 5) {
        const Translations translations(arguments[1]);
        const QString& language = arguments[2];
        const QByteArray english = Read(arguments[3]);
        if (mode == QLatin1String("desktop"))
            Write(arguments[4], Desktop(translations, language, english));
        else if (mode == QLatin1String("metainfo"))
            Write(arguments[4], Metainfo(translations, language, english));
        else if (mode == QLatin1String("manpage"))
            Write(arguments[4], Manpage(translations, english));
        else
            arguments.clear();
        if (!arguments.isEmpty())
            return 0;
    }
    std::fprintf(stderr,
        "usage: velmora_desktop_translation extract OUTPUT.cpp DESKTOP METAINFO MANPAGE\n"
        "       velmora_desktop_translation desktop|metainfo|manpage TS LANGUAGE INPUT OUTPUT\n");
    return 2;
}
