// The four output forms, driven by a small table printer whose headers, rows and detail lines the cases set.
#include <sstream>
#include <streambuf>

#include <gtest/gtest.h>

#include "cli/print/OutputForm.h"
#include "norix/marshalling/RecordCodecs.h"
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::printtesting {

using namespace orvane::norix::marshalling;

// Pins down the exact output of the plain, detail, csv and json forms and of printLine. Most cases
// are rows of a FormCase table: the parameterised test copies a case into a TablePrinter, prints
// its rows and compares the whole text. CountingPrinter extends that printer to record the order
// in which a form asks its questions. The json form is checked with PrintItem, a small record that
// can hold further items of its own type, and the last test writes to a stream that refuses each
// write.
#define ORVANE_FIELDS_PrintItem(F)                    \
  F(get, Name, name, ORVANE_ABSENT, Text)             \
  F(get, Tags, tags, ORVANE_EMPTY, List<std::string>) \
  F(get, Parts, parts, ORVANE_EMPTY, List<Ref<PrintItem>>)

class PrintItem : public norix::restcontract::NonLinkable {
  // Takes the same field list as the definition below, so a field added to the list reaches both.
  ORVANE_RECORD(PrintItem, norix::restcontract::NonLinkable, "printtesting.PrintItem", ORVANE_FIELDS_PrintItem)
};
ORVANE_DEFINE_RECORD(PrintItem, ORVANE_FIELDS_PrintItem)

}  // namespace orvane::servicecontract::model::printtesting

namespace {

using namespace orvane::cli::print;
using orvane::norix::marshalling::Ref;
using orvane::servicecontract::model::printtesting::PrintItem;

using Table = std::vector<Cells>;

// Rows are the elements; detail line i is (header i, cell i) for the cells the row has; the heading is the
// first cell.
class TablePrinter : public CLIObjectPrinter<Table, Cells> {
 public:
  std::vector<std::string> headerTexts{"uuid", "name"};
  Text prefaceText;
  bool withHeaders = true;
  // Labels of the detail form; empty: the headers.
  std::vector<std::string> labels;

  std::vector<std::string> headers(const Table&) const override { return headerTexts; }
  Text preface(const Table&) const override { return prefaceText; }
  // Gives one answer for each form word, so a case switches headings off with a single flag.
  bool printHeaders(std::string_view) const override { return withHeaders; }
  std::vector<OutputLine> sectionDetails(const Cells& row) const override {
    // Both choices are members of the printer, so the reference binds to one of them without a
    // copy.
    const auto& names = labels.empty() ? headerTexts : labels;
    std::vector<OutputLine> lines;
    // Stops at the shorter of labels and cells: the row {"1"} under the labels Id and Note gives
    // one line, not two. An absent cell still gives a line, with its label and no value, and
    // leaving it out is up to the form.
    for (std::size_t i = 0; i < names.size() && i < row.size(); ++i) lines.emplace_back(names[i], row[i]);
    return lines;
  }
  // An empty row has no first cell to read, so it gets no heading.
  Text sectionHeader(const Cells& row) const override { return row.empty() ? Text() : row[0]; }
  std::vector<Cells> toElements(const Table& table) const override { return table; }
  Cells values(const Cells& row) const override { return row; }
};

std::string printed(std::string_view form, const Table& table, const TablePrinter& printer) {
  std::ostringstream out;
  print(out, formOf(form), table, printer);
  return out.str();
}

// An absent cell, which is not the same as an empty one: csv writes the word null for the first
// and an empty field for the second.
const Text none = std::nullopt;

struct FormCase {
  std::string name;
  std::string form;
  std::vector<std::string> headers;
  Table rows;
  std::string expected;
  // From here on the members have defaults, so a case may stop after expected. Values are given by
  // position, so a case that sets withHeaders has to pass a preface first, which is why such cases
  // write none before false.
  Text preface = std::nullopt;
  bool withHeaders = true;
  std::vector<std::string> labels = {};
};
// GoogleTest finds this by argument type and shows the case name in a failure instead of the bytes
// of the struct.
void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

class Forms : public ::testing::TestWithParam<FormCase> {};

// The comparison covers the entire output, so padding at line ends and the last line break count
// too.
TEST_P(Forms, PrintExactly) {
  const FormCase& c = GetParam();
  TablePrinter printer;
  printer.headerTexts = c.headers;
  printer.prefaceText = c.preface;
  printer.withHeaders = c.withHeaders;
  printer.labels = c.labels;
  EXPECT_EQ(printed(c.form, c.rows, printer), c.expected);
}

// A column is as wide as its longest cell or header plus 3 spaces, and the last one is not padded.
// "a much longer name" has 18 characters, so NOTE starts 21 places after NAME. Without headers
// only the cells count: "ccc" gives 3 + 3 = 6, however long the unused header is. A row of three
// absent cells still prints the padding of its first two columns, 4 + 4 spaces.
INSTANTIATE_TEST_SUITE_P(
    Plain, Forms,
    ::testing::Values(
        FormCase{"HeaderWidthPlusSpacing", "plain", {"uuid", "name"}, {{"a1", "Ops"}}, "UUID   NAME\na1     Ops\n"},
        FormCase{"EmptyListPrintsNothing", "plain", {"uuid", "name"}, {}, ""},
        FormCase{"EmptyListPrintsOnlyThePreface", "plain", {"uuid"}, {}, "Vault for x\n", Text("Vault for x")},
        FormCase{"PrefaceBeforeHeader", "plain", {"uuid"}, {{"a"}}, "P\nUUID\na\n", Text("P")},
        FormCase{"SingleColumnIsNeverPadded", "plain", {"value"}, {{"x"}, {"longer text"}}, "VALUE\nx\nlonger text\n"},
        FormCase{"LongCellWidensTheColumnHeaderIncluded",
                 "plain",
                 {"id", "name", "note"},
                 {{"1", "a much longer name", "n"}, {"22", "b", "last column is not padded"}},
                 "ID   NAME                 NOTE\n"
                 "1    a much longer name   n\n"
                 "22   b                    last column is not padded\n"},
        FormCase{"AbsentCellIsEmpty",
                 "plain",
                 {"a", "b", "c"},
                 {{none, none, none}, {"x", none, "z"}},
                 "A   B   C\n        \nx       z\n"},
        // Widths count UTF-16 code units: "é" is two bytes but one unit, "😀" four bytes but two units.
        FormCase{"NonAsciiCountsUtf16Units",
                 "plain",
                 {"n", "next"},
                 {{"Zoë", "1"}, {"😀", "2"}, {"ab", "3"}},
                 "N     NEXT\nZoë   1\n😀    2\nab    3\n"},
        FormCase{"HeadersUpperCasedOnlyInTheHeaderLine",
                 "plain",
                 {"display name", "x"},
                 {{"lower", "y"}},
                 "DISPLAY NAME   X\nlower          y\n"},
        FormCase{"WithoutHeadersWidthsStartAtZero",
                 "plain",
                 {"longheader", "b"},
                 {{"a", "b"}, {"ccc", "d"}},
                 "a     b\nccc   d\n",
                 none,
                 false},
        FormCase{"MissingTrailingCellsAreEmpty", "plain", {"a", "b", "c"}, {{"1"}}, "A   B   C\n1       \n"}),
    [](const auto& info) { return info.param.name; });

// The label column is the longest label of the first section plus 3. "A rather long label" has 19
// characters, so the value of Id starts at column 22 even though the long line itself is left out.
// Where the first section has only Id, the width is 5, and "Note" in the second is followed by a
// single space. Upper-casing a heading can lengthen it, as "Straße" becomes "STRASSE". The prefix
// keeps names apart, so Plain and Detail can both have a case called
// EmptyListPrintsOnlyThePreface.
INSTANTIATE_TEST_SUITE_P(
    Detail, Forms,
    ::testing::Values(
        FormCase{"OneSectionHeadingUpperCased",
                 "detail",
                 {"UUID", "Name"},
                 {{"a1", "Ops team"}},
                 "A1\nUUID   a1\nName   Ops team\n"},
        FormCase{"EmptyListPrintsOnlyThePreface", "detail", {"UUID"}, {}, "Pre\n", Text("Pre")},
        FormCase{"SectionsSeparatedByOneEmptyLine",
                 "detail",
                 {"Key", "Value"},
                 {{"one", "1"}, {"two", "2"}},
                 "ONE\nKey     one\nValue   1\n\nTWO\nKey     two\nValue   2\n"},
        // The absent value's label still sets the width of the first section.
        FormCase{"AbsentValueLeftOutButItsLabelCounts",
                 "detail",
                 {"Id", "A rather long label"},
                 {{"1", none}},
                 "1\nId                    1\n"},
        // Widths come from the first section only: a later, longer label is written whole.
        FormCase{"LaterSectionsReuseTheFirstWidth",
                 "detail",
                 {"Id", "Note"},
                 {{"1"}, {"2", "x"}},
                 "1\nId   1\n\n2\nId   2\nNote x\n",
                 none,
                 true,
                 {}},
        FormCase{"EmptyValueIsPrintedAsThePaddedLabel", "detail", {"value"}, {{""}}, "\nvalue   \n"},
        FormCase{"WithoutHeadingsNoHeadingLine", "detail", {"value"}, {{"secret"}}, "value   secret\n", none, false},
        FormCase{
            "HeadingUpperCasesNonAscii", "detail", {"Name"}, {{"Straße café"}}, "STRASSE CAFÉ\nName   Straße café\n"},
        FormCase{"AbsentHeadingGivesAnEmptyHeadingLine", "detail", {"Name", "Id"}, {{none, "7"}}, "\nId     7\n"}),
    [](const auto& info) { return info.param.name; });

// Fields are quoted without exception and a quote inside is doubled, so say "hi" becomes "say
// ""hi""". Separators and line breaks stay as they are within the quotes, including a carriage
// return. An empty list still gives the header record, where plain prints nothing, and a preface
// is not written.
INSTANTIATE_TEST_SUITE_P(
    Csv, Forms,
    ::testing::Values(FormCase{"EveryFieldQuotedHeadersNotUpperCased",
                               "csv",
                               {"uuid", "name"},
                               {{"a1", "Ops"}},
                               "\"uuid\",\"name\"\n\"a1\",\"Ops\"\n"},
                      FormCase{"EmptyListPrintsTheHeaderRecord", "csv", {"uuid", "name"}, {}, "\"uuid\",\"name\"\n"},
                      FormCase{"NoPreface", "csv", {"a"}, {{"1"}}, "\"a\"\n\"1\"\n", Text("never shown")},
                      FormCase{"QuotesDoubledSeparatorsAndLineBreaksKept",
                               "csv",
                               {"v"},
                               {{"say \"hi\""}, {"a,b"}, {"line1\nline2"}, {"cr\r\nlf"}},
                               "\"v\"\n\"say \"\"hi\"\"\"\n\"a,b\"\n\"line1\nline2\"\n\"cr\r\nlf\"\n"},
                      FormCase{
                          "AbsentIsNullEmptyIsEmpty", "csv", {"a", "b"}, {{none, ""}}, "\"a\",\"b\"\n\"null\",\"\"\n"},
                      FormCase{"WithoutHeaderRecord", "csv", {"a"}, {{"1"}}, "\"1\"\n", none, false},
                      FormCase{"NonAsciiUnchanged", "csv", {"naam"}, {{"Zoë 😀"}}, "\"naam\"\n\"Zoë 😀\"\n"}),
    [](const auto& info) { return info.param.name; });

TEST(Forms, AnyOtherFormWordIsCsv) {
  TablePrinter printer;
  // The form word is matched with its case, so "PLAIN" does not select the plain form.
  EXPECT_EQ(printed("PLAIN", {{"a", "b"}}, printer), "\"uuid\",\"name\"\n\"a\",\"b\"\n");
}

// The printer is asked in the order the forms need it; the json form never asks it at all.
class CountingPrinter : public TablePrinter {
 public:
  // Mutable because the printer's functions are const and still have to record that they were
  // called.
  mutable std::vector<std::string> calls;
  std::vector<std::string> headers(const Table& t) const override {
    // Recorded on entry, before the base class answers, so the list shows the order of the calls
    // themselves.
    calls.push_back("headers");
    return TablePrinter::headers(t);
  }
  Text preface(const Table& t) const override {
    calls.push_back("preface");
    return TablePrinter::preface(t);
  }
  bool printHeaders(std::string_view form) const override {
    // Keeps the form word too, so the test also sees which word the form passes on.
    calls.push_back("printHeaders(" + std::string(form) + ")");
    return true;
  }
  std::vector<OutputLine> sectionDetails(const Cells& r) const override {
    calls.push_back("sectionDetails");
    return TablePrinter::sectionDetails(r);
  }
  Text sectionHeader(const Cells& r) const override {
    calls.push_back("sectionHeader");
    return TablePrinter::sectionHeader(r);
  }
  std::vector<Cells> toElements(const Table& t) const override {
    calls.push_back("toElements");
    return t;
  }
  Cells values(const Cells& r) const override {
    calls.push_back("values");
    return r;
  }
};

// In plain the values of both rows are fetched before the second printHeaders call: widths depend
// on all cells, so they must be known before the first line is written. Values is called once per
// row. Detail asks for neither headers nor values and goes section by section, and csv asks
// whether headers are wanted before it asks for them. A change in these sequences matters to a
// printer whose answers are costly or depend on earlier calls.
TEST(Forms, PrinterIsAskedInTheOrderOfEachForm) {
  const Table two{{"a", "b"}, {"c", "d"}};
  struct Case {
    std::string form;
    std::vector<std::string> calls;
  } cases[] = {
      {"plain", {"preface", "toElements", "headers", "printHeaders(plain)", "values", "values", "printHeaders(plain)"}},
      {"detail",
       {"preface", "toElements", "sectionDetails", "printHeaders(detail)", "sectionHeader", "sectionDetails",
        "printHeaders(detail)", "sectionHeader"}},
      {"csv", {"toElements", "printHeaders(csv)", "headers", "values", "values"}},
      {"json", {}},
  };
  for (const auto& c : cases) {
    // A new printer for each form, so that calls do not carry over from the previous one.
    CountingPrinter printer;
    std::ostringstream out;
    print(out, formOf(c.form), two, printer);
    EXPECT_EQ(printer.calls, c.calls) << c.form;
  }
}

// Spacing of 3 belongs to the padding of each column but the last: width 4 puts the next cell at 4
// + 3 = 7, so "a1" is followed by 5 spaces. "longer" has 6 characters against 2 + 3 = 5 and gets
// no space at all, so callers must pass widths that cover their cells. Missing cells count as
// empty, and widths {2, 0} without cells give 5 spaces.
TEST(PrintLine, PadsAllButTheLastColumnAndNeverCuts) {
  struct Case {
    Widths widths;
    Cells cells;
    std::string expected;
  } cases[] = {
      {{4, 0}, {"a1", "Ops"}, "a1     Ops\n"},
      {{2, 0}, {"longer", "x"}, "longerx\n"},  // as long or longer: written whole, nothing between
      {{1, 5}, {"a", "b"}, "a   b    \n"},     // the last column is padded to its width alone
      {{0}, {"only", "ignored"}, "only\n"},    // cells beyond the widths are ignored
      {{2, 0}, {}, "     \n"},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    printLine(out, c.widths, c.cells);
    EXPECT_EQ(out.str(), c.expected);
  }
}

// The pretty json layout: two spaces per record level, `"name" : value`, arrays on one line as `[ a, b ]`,
// records in arrays opening their own block, `[ ]` and `{ }` when empty, and a line end after the value.
TEST(JsonForm, PrettyLayoutOfRecordsListsAndValues) {
  auto leaf = std::make_shared<PrintItem>();
  leaf->setName("leaf");
  // The parts of this item are never set, yet the output has an empty array for them, just as for
  // these tags.
  leaf->setTags(std::vector<std::string>{});
  auto item = std::make_shared<PrintItem>();
  // Holds a quote, which json must escape, and a non-ASCII letter, which must stay unchanged.
  item->setName("Zoë \"q\"");
  item->setTags(std::vector<std::string>{"a", "b"});
  // The same object twice: it is written in full both times, with no reference back to the first.
  item->setParts(std::vector<Ref<PrintItem>>{leaf, leaf});

  // Needed only to satisfy the signature of print, since the json form writes the value itself;
  // the answers given here do not reach the output.
  struct ListPrinter : CLIObjectPrinter<std::vector<Ref<PrintItem>>, Ref<PrintItem>> {
    std::vector<std::string> headers(const std::vector<Ref<PrintItem>>&) const override { return {"name"}; }
    std::vector<OutputLine> sectionDetails(const Ref<PrintItem>&) const override { return {}; }
    Text sectionHeader(const Ref<PrintItem>&) const override { return std::nullopt; }
    std::vector<Ref<PrintItem>> toElements(const std::vector<Ref<PrintItem>>& v) const override { return v; }
    Cells values(const Ref<PrintItem>& i) const override { return {i->getName()}; }
  } printer;

  std::ostringstream out;
  print(out, Form::Json, std::vector<Ref<PrintItem>>{item}, printer);
  // Indentation follows record depth, not array depth: the outer item's fields are indented by 2
  // and those of its parts by 4. The type name comes before the declared fields, which follow in
  // the order of the field list.
  EXPECT_EQ(out.str(),
            "[ {\n"
            "  \"$type\" : \"printtesting.PrintItem\",\n"
            "  \"name\" : \"Zoë \\\"q\\\"\",\n"
            "  \"tags\" : [ \"a\", \"b\" ],\n"
            "  \"parts\" : [ {\n"
            "    \"$type\" : \"printtesting.PrintItem\",\n"
            "    \"name\" : \"leaf\",\n"
            "    \"tags\" : [ ],\n"
            "    \"parts\" : [ ]\n"
            "  }, {\n"
            "    \"$type\" : \"printtesting.PrintItem\",\n"
            "    \"name\" : \"leaf\",\n"
            "    \"tags\" : [ ],\n"
            "    \"parts\" : [ ]\n"
            "  } ]\n"
            "} ]\n");

  std::ostringstream empty;
  print(empty, Form::Json, std::vector<Ref<PrintItem>>{}, printer);
  EXPECT_EQ(empty.str(), "[ ]\n");
}

// A stream whose every write fails, like a closed pipe or a full disk.
class FailingBuffer : public std::streambuf {
 protected:
  // Covers single characters, while xsputn covers blocks of text. Both have to fail, because a
  // stream may write either way.
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(Forms, FailedWritesAreNotRaisedButLeftInTheStreamState) {
  for (std::string form : {"plain", "detail", "csv", "json"}) {
    // Declared before the stream that points to it, so it is destroyed after it.
    FailingBuffer buffer;
    std::ostream out(&buffer);
    TablePrinter printer;
    // A new stream has no exceptions switched on, so a failed write only sets its state, and print
    // must not turn that into a throw of its own.
    EXPECT_NO_THROW(print(out, formOf(form), Table{{"a", "b"}, {"c", "d"}}, printer)) << form;
    // The bad state stays until someone clears it, so one look after print also finds a failure
    // from the first write. A caller who needs to know that output was lost has to look here.
    EXPECT_TRUE(out.bad()) << form;
  }
}

}  // namespace
