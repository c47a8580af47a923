// .xlsx and .ods workbooks through liborcus: our own receiver of its import calls keeps
// the cell texts of the one sheet asked for and drops everything else.
#include "tools/WorkbookCells.h"

#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/import_interface.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace Workbook {

namespace {

namespace ss = orcus::spreadsheet;
using ss::col_t;
using ss::row_t;

// Converts the UTF-8 bytes of a view, using its size, so the view needs no terminating null.
QString fromView(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// String ids are indices into all_ in the order strings arrive. add reuses the id of an equal
// string through index_, while append always makes a new id. index_ keeps the first id of each
// text, because emplace leaves existing keys alone.
class SharedStrings : public ss::iface::import_shared_strings {
public:
    size_t append(std::string_view s) override
    {
        all_.push_back(fromView(s));
        index_.emplace(std::string(s), all_.size() - 1);
        return all_.size() - 1;
    }
    size_t add(std::string_view s) override
    {
        const auto it = index_.find(std::string(s));
        return it != index_.end() ? it->second : append(s);
    }
    void set_segment_font(size_t) override {}
    void set_segment_bold(bool) override {}
    void set_segment_italic(bool) override {}
    void set_segment_font_name(std::string_view) override {}
    void set_segment_font_size(double) override {}
    void set_segment_font_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    // The segments of a rich string are joined with their formatting dropped. commit stores the
    // joined text as a new string and clears the buffer for the next one.
    void append_segment(std::string_view s) override { segments_.append(s); }
    size_t commit_segments() override
    {
        const size_t id = append(segments_);
        segments_.clear();
        return id;
    }

    // An id may not be known yet when a sheet refers to it; Sheet holds such cells back until
    // rows().
    bool has(size_t id) const { return id < all_.size(); }
    const QString& at(size_t id) const { return all_[id]; }

private:
    std::vector<QString> all_;
    std::unordered_map<std::string, size_t> index_;
    std::string segments_;
};

class GlobalSettings : public ss::iface::import_global_settings {
public:
    void set_origin_date(int, int, int) override {}
    // Only the formula grammar is kept, so the getter returns what was set. The origin date and
    // character set are ignored.
    void set_default_formula_grammar(ss::formula_grammar_t g) override { grammar_ = g; }
    ss::formula_grammar_t get_default_formula_grammar() const override { return grammar_; }
    void set_character_set(orcus::character_set_t) override {}

private:
    ss::formula_grammar_t grammar_ = ss::formula_grammar_t::unknown;
};

// Cell references and ranges in A1 form ("B12", "A1:C3").
class ReferenceResolver : public ss::iface::import_reference_resolver {
public:
    // Parses A1 notation with cellReference and always reports sheet 0. A bad reference throws
    // std::invalid_argument, which readOrcus turns into an Error.
    ss::src_address_t resolve_address(std::string_view address) override
    {
        int row = 0, col = 0;
        if (!cellReference(address, &row, &col))
            throw std::invalid_argument("not a cell reference: " + std::string(address));
        return {0, row, col};
    }
    ss::src_range_t resolve_range(std::string_view range) override
    {
        // A lone "B2" becomes the range B2:B2. "A1:C3" is split at its first colon.
        const size_t colon = range.find(':');
        if (colon == std::string_view::npos) {
            const auto a = resolve_address(range);
            return {a, a};
        }
        return {resolve_address(range.substr(0, colon)), resolve_address(range.substr(colon + 1))};
    }
};

class Sheet;

// A formula cell keeps the result saved with the workbook.
class Formula : public ss::iface::import_formula {
public:
    explicit Formula(Sheet& sheet) : sheet_(sheet) {}
    // Clearing the result means a formula that reports no result commits empty text, which put
    // then drops.
    void set_position(row_t row, col_t col) override { row_ = row; col_ = col; result_.clear(); }
    void set_formula(ss::formula_grammar_t, std::string_view) override {}
    void set_shared_formula_index(size_t) override {}
    void set_result_string(std::string_view value) override { result_ = fromView(value); }
    void set_result_value(double value) override { result_ = numberText(value); }
    void set_result_bool(bool value) override { result_ = value ? QStringLiteral("TRUE") : QStringLiteral("FALSE"); }
    void set_result_empty() override { result_.clear(); }
    void commit() override;

private:
    Sheet& sheet_;
    row_t row_ = 0;
    col_t col_ = 0;
    QString result_;
};

class Sheet : public ss::iface::import_sheet {
public:
    Sheet(QString name, bool keep, const SharedStrings& strings)
        : name_(std::move(name)), keep_(keep), strings_(strings), formula_(*this) {}

    const QString& name() const { return name_; }

    // Sheets that are not kept get no formula receiver. The kept sheet reuses one Formula object,
    // repositioned for each formula cell.
    ss::iface::import_formula* get_formula() override { return keep_ ? &formula_ : nullptr; }

    void set_auto(row_t row, col_t col, std::string_view s) override { put(row, col, fromView(s)); }
    void set_string(row_t row, col_t col, ss::string_id_t id) override
    {
        // An id not yet appended is held in pending_ and resolved in rows(), so a sheet read
        // before the shared strings still gets its text.
        if (!keep_) return;
        if (strings_.has(id)) put(row, col, strings_.at(id));
        else pending_.push_back({row, col, id});
    }
    void set_value(row_t row, col_t col, double value) override { put(row, col, numberText(value)); }
    void set_bool(row_t row, col_t col, bool value) override
    {
        put(row, col, value ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    }
    void set_date_time(row_t row, col_t col, int y, int mo, int d, int h, int mi, double s) override
    {
        put(row, col, dateText(y, mo, d, h, mi, s));
    }
    void set_format(row_t, col_t, size_t) override {}
    void set_format(row_t, col_t, row_t, col_t, size_t) override {}
    // Copies the text at (row, col) into the next count rows. Example: row 2 with count 3 fills
    // rows 3, 4 and 5. Empty source text adds nothing, because put drops it.
    void fill_down_cells(row_t row, col_t col, row_t count) override
    {
        if (!keep_) return;
        const QString text = cells_.at(row, col);
        for (row_t i = 1; i <= count; ++i) put(row + i, col, text);
    }
    ss::range_size_t get_sheet_size() const override { return {1048576, 16384}; }

    // Every cell setter goes through here. Nothing is stored for a sheet that is not kept, or for
    // empty text.
    void put(row_t row, col_t col, const QString& text)
    {
        if (keep_ && !text.isEmpty()) cells_.set(row, col, text);
    }

    // Call only after parsing, once all shared strings are known. Ids that are still unknown are
    // dropped. Clearing pending_ keeps a second call from storing them again.
    Rows rows()
    {
        for (const Pending& p : pending_)
            if (strings_.has(p.id)) put(p.row, p.col, strings_.at(p.id));
        pending_.clear();
        return cells_.rows();
    }

private:
    struct Pending {
        row_t row;
        col_t col;
        ss::string_id_t id;
    };
    QString name_;
    bool keep_;
    const SharedStrings& strings_;
    Formula formula_;
    Cells cells_;
    std::vector<Pending> pending_;
};

void Formula::commit() { sheet_.put(row_, col_, result_); }

// Sheets are made in the order the parser appends them, and all of them read the same shared
// strings. Only the first sheet whose name matches, ignoring case, becomes target_.
class Factory : public ss::iface::import_factory {
public:
    explicit Factory(QString wanted) : wanted_(std::move(wanted)) {}

    ss::iface::import_global_settings* get_global_settings() override { return &settings_; }
    ss::iface::import_shared_strings* get_shared_strings() override { return &strings_; }
    ss::iface::import_reference_resolver* get_reference_resolver(ss::formula_ref_context_t) override
    {
        return &resolver_;
    }

    ss::iface::import_sheet* append_sheet(ss::sheet_t, std::string_view name) override
    {
        const QString n = fromView(name);
        // The !target_ test keeps a later sheet with the same name from being kept as well.
        const bool keep = !target_ && n.compare(wanted_, Qt::CaseInsensitive) == 0;
        sheets_.push_back(std::make_unique<Sheet>(n, keep, strings_));
        if (keep) target_ = sheets_.back().get();
        return sheets_.back().get();
    }
    // Unlike append_sheet, the lookup by name here is case-sensitive.
    ss::iface::import_sheet* get_sheet(std::string_view name) override
    {
        const QString n = fromView(name);
        for (auto& s : sheets_)
            if (s->name() == n) return s.get();
        return nullptr;
    }
    ss::iface::import_sheet* get_sheet(ss::sheet_t index) override
    {
        return index >= 0 && size_t(index) < sheets_.size() ? sheets_[size_t(index)].get() : nullptr;
    }
    void finalize() override {}

    Sheet* target() const { return target_; }

private:
    QString wanted_;
    GlobalSettings settings_;
    SharedStrings strings_;
    ReferenceResolver resolver_;
    std::vector<std::unique_ptr<Sheet>> sheets_;
    Sheet* target_ = nullptr;
};

// Builds the filter over the factory and parses the bytes from memory, so content only has to live
// through the call.
template <class Filter>
void parse(Factory& factory, const QByteArray& content)
{
    Filter filter(&factory);
    filter.read_stream(std::string_view(content.constData(), size_t(content.size())));
}

}  // namespace

// Any std::exception from the parser becomes an Error. A workbook with no matching sheet is an
// Error too.
Rows readOrcus(const QByteArray& content, bool ods, const QString& sheetName)
{
    Factory factory(sheetName);
    try {
        if (ods) parse<orcus::orcus_ods>(factory, content);
        else parse<orcus::orcus_xlsx>(factory, content);
    } catch (const std::exception& e) {
        throw Error(QStringLiteral("cannot read the workbook: %1").arg(QString::fromUtf8(e.what())));
    }
    if (!factory.target()) throw Error(QStringLiteral("no sheet named %1").arg(sheetName));
    // For .xlsx only, the cells from xlsxInlineStrings are put on the target after parsing. Read
    // failures are turned into the same Error.
    if (!ods) {
        try {
            for (const CellText& c : xlsxInlineStrings(content, sheetName)) factory.target()->put(c.row, c.col, c.text);
        } catch (const std::exception& e) {
            throw Error(QStringLiteral("cannot read the workbook: %1").arg(QString::fromUtf8(e.what())));
        }
    }
    return factory.target()->rows();
}

}  // namespace Workbook
