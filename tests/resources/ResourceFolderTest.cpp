// SPDX-FileCopyrightText: 2026 The Partilab and Kinetra3 authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Every file the programs open from the resource folder is there after the build, in a form the
// desktop's programs can open: PDFs with pages, OpenDocument packages with well-formed XML, and
// pictures of the size of the boxes that show them.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <zip.h>

#include <algorithm>
#include <map>
#include <optional>

namespace {

// KIN_BINARY_DIR must be a string literal, since it is joined to the next one at compile time. The
// closing slash lets file names be appended directly.
const QString kFolder = QStringLiteral(KIN_BINARY_DIR "/Arxius_simulets/");

// A file that cannot be opened reads as empty, so the failure shows up in the caller's checks on
// the content.
QByteArray readAll(const QString& name) {
    QFile f(kFolder + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QStringList kDocuments = {"T_Kinetra.pdf", "P_KinetraG.pdf", "P_KinetraL.pdf", "P_KinetraS.pdf", "P_KinetraC.pdf",
                                "G_Kinetra.pdf", "T_Kinetra_Presentacio.pdf"};
const QStringList kReports = {"InformFitxa.odt", "InformExemKinetraG.odt", "InformExemKinetraL.odt",
                              "InformExemKinetraS.odt"};

TEST(ResourceFolder, HoldsEveryFileTheProgramsOpen) {
    QStringList names = kDocuments + kReports;
    names << "Dades.txt" << "Fons.jpg" << "Partilab.png" << "Ma.png";
    // Two pages by three suffixes, the empty one naming the unscaled picture: Recomana.jpg,
    // Recomana800.jpg, Recomana1152.jpg.
    for (const char* page : {"SobreAquestTreball", "Recomana"})
        for (const char* suffix : {"", "800", "1152"}) names << QStringLiteral("%1%2.jpg").arg(page, suffix);
    for (const QString& name : names) {
        QFile f(kFolder + name);
        EXPECT_TRUE(f.exists()) << name.toStdString();
        // A file of 200 bytes or less counts as a stub. A missing file has size 0 and fails here
        // too, and the loop goes on, so one run lists every absent file.
        EXPECT_GT(f.size(), 200) << name.toStdString();
    }
}

struct PdfPages {
    int count = 0;
    std::vector<QSizeF> boxes;
};

// Searches the raw bytes instead of parsing the PDF, so it sees only page dictionaries that are
// stored uncompressed. Latin-1 turns each byte into one character, which lets binary streams pass
// through the conversion without errors.
PdfPages pdfPages(const QByteArray& pdf) {
    PdfPages pages;
    // The lookahead keeps out /Type /Pages, the nodes of the page tree, which would otherwise be
    // counted as pages.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    // Only boxes with their origin at 0 0 match, so the two captured numbers are width and height
    // directly. A box written otherwise is not collected and shows up as a count mismatch in the
    // test.
    static const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)\\s*\\]"));
    const QString text = QString::fromLatin1(pdf);
    for (auto it = page.globalMatch(text); it.hasNext(); it.next()) ++pages.count;
    for (auto it = box.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        pages.boxes.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return pages;
}

TEST(ResourceFolder, PdfsArePagedDocumentsAndTheDeckIsLandscape) {
    for (const QString& name : kDocuments) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray pdf = readAll(name);
        ASSERT_TRUE(pdf.startsWith("%PDF-"));
        // The end marker is looked for in the last 32 bytes, which leaves room for a line ending
        // after it. A file cut short lacks it.
        EXPECT_TRUE(pdf.right(32).contains("%%EOF"));
        EXPECT_TRUE(pdf.contains("/FontFile2"));  // the type travels with the file, so any viewer shows it
        const PdfPages pages = pdfPages(pdf);
        // The underscore after T_Kinetra singles out the deck, which needs at least 8 pages;
        // T_Kinetra.pdf has a dot there and needs 2 like the rest.
        EXPECT_GE(pages.count, name.startsWith("T_Kinetra_") ? 8 : 2);
        // Requires one box per page, so that the loop below judges the shape of every page
        // counted.
        ASSERT_EQ(pages.boxes.size(), size_t(pages.count));
        const bool deck = name == "T_Kinetra_Presentacio.pdf";
        // One comparison covers both shapes: a 595 x 842 page gives false and suits a document, an
        // 842 x 595 page gives true and suits the deck. A square page counts as not landscape.
        for (QSizeF b : pages.boxes) EXPECT_EQ(b.width() > b.height(), deck) << b.width() << " x " << b.height();
    }
}

// The entries of an OpenDocument package, in archive order, with their compression.
struct Package {
    // Holds the archive order, which the maps below lose because they sort by name. The check for
    // a leading mimetype entry depends on it.
    std::vector<QString> names;
    std::map<QString, QByteArray> data;
    std::map<QString, zip_uint16_t> method;
};

// Reads every entry into memory, so the archive is closed again before the checks start. An
// archive that does not open gives nullopt, which callers assert on before using the package.
std::optional<Package> openPackage(const QString& name) {
    int error = 0;
    zip_t* zip = zip_open((kFolder + name).toLocal8Bit().constData(), ZIP_RDONLY, &error);
    if (!zip) return std::nullopt;
    Package p;
    const zip_int64_t n = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_index(zip, zip_uint64_t(i), 0, &st);
        // Sized by the uncompressed length, since zip_fread delivers the inflated bytes.
        QByteArray bytes(qsizetype(st.size), '\0');
        zip_file_t* f = zip_fopen_index(zip, zip_uint64_t(i), 0);
        if (f) {
            zip_fread(f, bytes.data(), st.size);
            zip_fclose(f);
        }
        // st.name points into memory owned by the archive, so it is copied into a QString before
        // zip_close.
        const QString entry = QString::fromUtf8(st.name);
        p.names.push_back(entry);
        p.data[entry] = bytes;
        p.method[entry] = st.comp_method;
    }
    zip_close(zip);
    return p;
}

// Returns an empty string for well-formed XML. The reader finds errors only as it goes, so the
// document has to be walked to its end; atEnd also turns true at an error, which ends the loop.
QString xmlError(const QByteArray& xml) {
    QXmlStreamReader r(xml);
    while (!r.atEnd()) r.readNext();
    return r.hasError() ? r.errorString() + " at line " + QString::number(r.lineNumber()) : QString();
}

TEST(ResourceFolder, ReportsAreOpenDocumentPackagesWithWellFormedXml) {
    for (const QString& name : kReports) {
        SCOPED_TRACE(name.toStdString());
        const auto pkg = openPackage(name);
        ASSERT_TRUE(pkg.has_value());
        ASSERT_FALSE(pkg->names.empty());
        // Desktops recognise the type by a first, uncompressed entry.
        EXPECT_EQ(pkg->names.front(), "mimetype");
        // Compared whole, so even a line break after the type would fail.
        EXPECT_EQ(pkg->data.at("mimetype"), "application/vnd.oasis.opendocument.text");
        EXPECT_EQ(pkg->method.at("mimetype"), ZIP_CM_STORE);
        for (const char* xml : {"content.xml", "styles.xml", "meta.xml", "META-INF/manifest.xml"}) {
            // Asserted first because at() throws when the entry is missing.
            ASSERT_TRUE(pkg->data.count(xml)) << xml;
            EXPECT_EQ(xmlError(pkg->data.at(xml)), QString()) << xml;
        }
        // Every picture the text shows is in the package and in its manifest.
        static const QRegularExpression href(QStringLiteral("xlink:href=\"([^\"]+)\""));
        const QString content = QString::fromUtf8(pkg->data.at("content.xml"));
        const QString manifest = QString::fromUtf8(pkg->data.at("META-INF/manifest.xml"));
        // Takes every xlink:href in the content, whatever element carries it, so each target has
        // to be the exact name of a package entry.
        for (auto it = href.globalMatch(content); it.hasNext();) {
            const QString target = it.next().captured(1);
            EXPECT_TRUE(pkg->data.count(target)) << target.toStdString();
            // With the quotes the target must be a complete attribute value; being part of a
            // longer path is not enough.
            EXPECT_TRUE(manifest.contains("\"" + target + "\"")) << target.toStdString();
        }
    }
}

struct Paragraph {
    QString style;
    QString text;
};

// The paragraphs and headings of the body, in order, with the text of their spans.
std::vector<Paragraph> bodyParagraphs(const QByteArray& content) {
    std::vector<Paragraph> out;
    QXmlStreamReader r(content);
    // Set at office:text and never cleared, so whatever comes before the body is skipped. Nesting
    // is not tracked, so paragraphs inside table cells are collected too.
    bool inText = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.qualifiedName() == u"office:text") inText = true;
        if (!inText || !r.isStartElement()) continue;
        if (r.qualifiedName() == u"text:p" || r.qualifiedName() == u"text:h") {
            // The style has to be read first: readElementText moves the reader on to the closing
            // tag, where the attributes are gone.
            Paragraph p{r.attributes().value("text:style-name").toString(), {}};
            p.text = r.readElementText(QXmlStreamReader::IncludeChildElements);
            out.push_back(p);
        }
    }
    return out;
}

TEST(ResourceFolder, WorksheetKeepsItsFirstLineForTheHeadingAndAsksQuestions) {
    const auto pkg = openPackage("InformFitxa.odt");
    ASSERT_TRUE(pkg.has_value());
    const auto paragraphs = bodyParagraphs(pkg->data.at("content.xml"));
    ASSERT_GT(paragraphs.size(), 5u);
    // The programs paste "Kinetra. Gas." and the like at the start of the first line.
    EXPECT_TRUE(paragraphs.front().text.trimmed().isEmpty()) << paragraphs.front().text.toStdString();
    // ...which is set as a title, so that the pasted heading looks like one.
    const QString styles = QString::fromUtf8(pkg->data.at("styles.xml"));
    // Finds the style by name, then steps forward one character at a time without crossing
    // </style:style>, so bold set in a later style does not count. The dot must match line breaks
    // for styles spread over several lines. The search is in styles.xml, so an automatic style of
    // content.xml would not do.
    const QRegularExpression titleStyle("style:name=\"" + paragraphs.front().style +
                                        "\"[^>]*>(?:(?!</style:style>).)*fo:font-weight=\"bold\"",
                                        QRegularExpression::DotMatchesEverythingOption);
    EXPECT_TRUE(titleStyle.match(styles).hasMatch()) << paragraphs.front().style.toStdString();
    int questions = 0, answerLines = 0;
    // Starts at 1 because the blank heading line could otherwise be counted as an answer line.
    for (size_t i = 1; i < paragraphs.size(); ++i) {
        if (paragraphs[i].text.contains('?')) ++questions;
        // Only a paragraph without any text counts as a line to write on; one holding just spaces
        // does not.
        if (paragraphs[i].text.isEmpty()) ++answerLines;
    }
    EXPECT_GE(questions, 5);
    EXPECT_GE(answerLines, 15);
}

TEST(ResourceFolder, ExampleReportsAnswerWithTablesAndObservations) {
    for (const char* name : {"InformExemKinetraG.odt", "InformExemKinetraL.odt", "InformExemKinetraS.odt"}) {
        SCOPED_TRACE(name);
        const auto pkg = openPackage(name);
        ASSERT_TRUE(pkg.has_value());
        const QString content = QString::fromUtf8(pkg->data.at("content.xml"));
        // The space after the name keeps table:table-row, table:table-column and table:table-cell
        // out of the count.
        EXPECT_GE(content.count("<table:table "), 2);
        EXPECT_TRUE(content.contains(QStringLiteral("Observacions")));
        EXPECT_TRUE(content.contains(QStringLiteral("Conclusions")));
    }
}

// The data tables of a report: for each, the width of every column (0 when the column names no
// width) and the length of its longest cell text.
struct TableColumns {
    // Both vectors are indexed by column and grow together in dataTables, so the same index means
    // the same column.
    std::vector<double> widthCm;
    std::vector<qsizetype> longestText;
};

// Works in a single pass, so the column styles must come before the tables that use them. A width
// met later would be too late and leave the column at 0.
std::vector<TableColumns> dataTables(const QByteArray& content) {
    std::map<QString, double> columnWidth;
    std::vector<TableColumns> tables;
    QXmlStreamReader r(content);
    // Name of the style opened last. The column properties are nested inside their style, so this
    // is the style they belong to.
    QString style;
    size_t cell = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement()) continue;
        // A view of the reader's current token. readElementText moves the reader on, so the branch
        // that calls it has to stay last.
        const auto name = r.qualifiedName();
        if (name == u"style:style") style = r.attributes().value("style:name").toString();
        // "4.25cm" becomes 4.25. A width in another unit does not parse as a number and becomes 0,
        // which the width check then rejects.
        if (name == u"style:table-column-properties")
            columnWidth[style] = r.attributes().value("style:column-width").toString().remove("cm").toDouble();
        if (name == u"table:table") tables.emplace_back();
        if (name == u"table:table-column") {
            const QString used = r.attributes().value("table:style-name").toString();
            // One element can stand for several columns: a repeat of 3 adds three entries. Without
            // the attribute toInt gives 0, which is raised to 1.
            const int repeat = std::max(1, r.attributes().value("table:number-columns-repeated").toInt());
            for (int i = 0; i < repeat; ++i) {
                tables.back().widthCm.push_back(columnWidth.count(used) ? columnWidth[used] : 0.0);
                tables.back().longestText.push_back(0);
            }
        }
        if (name == u"table:table-row") cell = 0;
        // Cells are matched to columns by position, starting again in each row, and cells beyond
        // the declared columns are ignored. Rows "P", "Volum" and "Pressió", "V" leave longest
        // texts of 7 and 5.
        if (name == u"table:table-cell" && cell < tables.back().longestText.size()) {
            qsizetype& longest = tables.back().longestText[cell++];
            longest = std::max(longest, r.readElementText(QXmlStreamReader::IncludeChildElements).size());
        }
    }
    return tables;
}

// A word processor left without column widths gives a column of words the width of a column of
// numbers, and the words wrap letter by letter.
TEST(ResourceFolder, ExampleReportTablesGiveTheLongestTextTheWidestColumn) {
    for (const char* name : {"InformExemKinetraG.odt", "InformExemKinetraL.odt", "InformExemKinetraS.odt"}) {
        SCOPED_TRACE(name);
        const auto pkg = openPackage(name);
        ASSERT_TRUE(pkg.has_value());
        const auto tables = dataTables(pkg->data.at("content.xml"));
        ASSERT_GE(tables.size(), 2u);
        for (const TableColumns& t : tables) {
            double total = 0;
            for (double w : t.widthCm) {
                // Also catches a column without a width, which dataTables reports as 0.
                EXPECT_GT(w, 1.5);
                total += w;
            }
            EXPECT_LE(total, 17.01);
            // With longest texts {6, 24} and widths {4, 9} the index is 1, and 9 must be the
            // largest width. On a tie the first of the longest columns is taken. Comparing doubles
            // exactly works because both values come from the same vector.
            const auto longest = std::max_element(t.longestText.begin(), t.longestText.end()) - t.longestText.begin();
            EXPECT_EQ(t.widthCm[size_t(longest)], *std::max_element(t.widthCm.begin(), t.widthCm.end()));
        }
    }
}

double inkShare(const QImage& img);

struct PictureBox {
    const char* name;
    int width, height;  // pixels at 15 twips per pixel: the box in twips times the layout scale
};

TEST(ResourceFolder, PicturePagesFitTheirBoxesAtEachLayoutScale) {
    const PictureBox boxes[] = {
        {"SobreAquestTreball.jpg", 401, 601},      // 6015 x 9015 twips
        {"SobreAquestTreball800.jpg", 313, 470},   // x 0.78125
        {"SobreAquestTreball1152.jpg", 451, 676},  // x 1.125
        {"Recomana.jpg", 297, 613},                // 4455 x 9200 twips
        {"Recomana800.jpg", 232, 479},
        {"Recomana1152.jpg", 334, 690},
        {"Fons.jpg", 1920, 1200},                  // the title window without the fit on today's screens
        {"Fons@2x.jpg", 3840, 2400},
    };
    for (const PictureBox& b : boxes) {
        SCOPED_TRACE(b.name);
        QImage img(kFolder + b.name);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(b.width, b.height));
        EXPECT_EQ(readAll(b.name).left(3), QByteArray("\xFF\xD8\xFF"));  // a real JPEG
        // The pages' sharper variants: the same page at 2 and 4 times its pixels.
        const QString name = QString::fromLatin1(b.name);
        if (name.startsWith("Fons")) continue;
        for (int ratio : {2, 4}) {
            const QString variant = QString(name).replace(".jpg", QStringLiteral("@%1x.jpg").arg(ratio));
            const QImage sharp(kFolder + variant);
            ASSERT_FALSE(sharp.isNull()) << variant.toStdString();
            // Each size rounded on its own from the twips: within the ratio of the plain one's.
            EXPECT_NEAR(sharp.width(), ratio * b.width, ratio) << variant.toStdString();
            EXPECT_NEAR(sharp.height(), ratio * b.height, ratio) << variant.toStdString();
            // Drawn, not enlarged: the plain page's picture, scaled down, is close to the variant's.
            const QImage down = sharp.scaled(img.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            EXPECT_NEAR(inkShare(down), inkShare(img), 0.02) << variant.toStdString();
        }
    }
}

// Share of pixels dark enough to be text on the page's pale paper.
double inkShare(const QImage& img) {
    qsizetype dark = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) dark += qGray(img.pixel(x, y)) < 110;
    return double(dark) / double(img.width() * img.height());
}

TEST(ResourceFolder, PicturePagesCarryTextOnPalePaper) {
    for (const char* name : {"SobreAquestTreball.jpg", "SobreAquestTreball800.jpg", "Recomana.jpg", "Recomana800.jpg"}) {
        SCOPED_TRACE(name);
        const QImage img(kFolder + name);
        const double ink = inkShare(img);
        // The lower bound fails a page that came out blank or nearly so, the upper one a page
        // whose paper is dark.
        EXPECT_GT(ink, 0.03);
        EXPECT_LT(ink, 0.35);
    }
    const QImage background(kFolder + "Fons.jpg");
    int light = 0;
    // Samples a diagonal of 100 points. The last is (1089, 792), still inside the 1134 x 850
    // picture; a smaller picture needs smaller steps.
    for (int i = 0; i < 100; ++i) light += qGray(background.pixel(i * 11, i * 8)) > 170;
    EXPECT_GT(light, 90);  // the launcher's blue labels must stay readable on it
}

TEST(ResourceFolder, IconAndPointerAreHandsOnTransparentSquares) {
    for (const char* name : {"Partilab.png", "Ma.png"}) {
        SCOPED_TRACE(name);
        // A fixed format with alpha gives every pixel a transparency to read, however the PNG is
        // stored.
        const QImage img = QImage(kFolder + name).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(img.size(), QSize(32, 32));
        for (QPoint corner : {QPoint(0, 31), QPoint(31, 0), QPoint(31, 31)}) EXPECT_EQ(qAlpha(img.pixel(corner)), 0);
        int cyan = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb p = img.pixel(x, y);
                // Adds 1 for a fully opaque pixel with little red and much green and blue.
                // Half-transparent edge pixels are left out.
                cyan += qAlpha(p) == 255 && qRed(p) < 60 && qGreen(p) > 180 && qBlue(p) > 200;
            }
        EXPECT_GT(cyan, 20);  // the cuff
    }
    // The pointer over the subtitle is the window icon's picture.
    const QImage icon = QImage(kFolder + "Partilab.png").convertToFormat(QImage::Format_ARGB32);
    // Both sides are converted to one format first, so the comparison is about pixels and not
    // about how each file was saved.
    EXPECT_EQ(QImage(kFolder + "Ma.png").convertToFormat(QImage::Format_ARGB32), icon);
    // Where the finger joins the fist the hand is solid skin, not a see-through hole.
    const QRgb joint = icon.pixel(12, 11);
    EXPECT_EQ(qAlpha(joint), 255);
    // High red with limited blue asks for a warm tone: pure white has blue 255 and fails the
    // second bound.
    EXPECT_GT(qRed(joint), 230);
    EXPECT_LT(qBlue(joint), 215);
}

TEST(ResourceFolder, NotesFileIsUtf8AndExplainsPastingTables) {
    const QByteArray bytes = readAll("Dades.txt");
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder's result is converted only when it becomes a QString, so the type is spelled out
    // here and hasError is asked afterwards.
    const QString text = utf8(bytes);
    EXPECT_FALSE(utf8.hasError());
    // Checked on the raw bytes, because the decoder drops a leading byte order mark and the text
    // would not show it.
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    // A missing file reads as empty and passes the encoding checks above; these searches are what
    // fail then.
    EXPECT_TRUE(text.contains(QStringLiteral("Ctrl+V")));
    EXPECT_TRUE(text.contains(QStringLiteral("anotacions")));
}

}  // namespace
