// Fitting a line into the writing zone, and cleaning the lines of a practice text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string_view>
#include <vector>

#include "platform/Texto.h"

// Width of a text in the zone's font.
using MedidorTexto = std::function<int(std::string_view)>;

struct LineaAjustada {
    Texto Ajustado;          // the part that fits the zone
    std::string_view Resto;  // the rest; a view into the fitted text or into the next line
};

// The longest beginning of `texto` narrower than `anchoZona`; with `noRomperPalabras` it ends
// before the last blank that fits (never at the first character). When everything fits, the
// rest is `lineaSiguiente` (the next line of the practice, trimmed), so the preview shows it.
LineaAjustada AjustarLinea(std::string_view texto, int anchoZona, bool noRomperPalabras, const MedidorTexto& medir,
                           std::string_view lineaSiguiente = {});

// Lines split at every CR, LF or CR LF.
std::vector<Texto> PartirEnLineas(std::string_view texto);
// Trims every line, drops the empty ones and turns inner tabs into blanks. Linear.
void LimpiarLineas(std::vector<Texto>& lineas);
// The lines of `texto` as PartirEnLineas and then LimpiarLineas leave them, in one pass that
// never holds a blank line: a text of millions of line breaks costs no memory.
std::vector<Texto> LineasLimpias(std::string_view texto);

// The cleaned lines of a practice text (as LineasLimpias gives them), kept once: their characters
// one after another and where each ends, four bytes a line. A text of megabytes costs about its
// own size, where a string a line would cost its size again in headers and heap blocks.
class LineasPractica {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;
        const_iterator() = default;
        std::string_view operator*() const { return (*lineas_)[i_]; }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator r = *this;
            ++i_;
            return r;
        }
        bool operator==(const const_iterator& o) const { return i_ == o.i_; }

    private:
        friend class LineasPractica;
        const_iterator(const LineasPractica* l, std::size_t i) : lineas_(l), i_(i) {}
        const LineasPractica* lineas_ = nullptr;
        std::size_t i_ = 0;
    };
    using iterator = const_iterator;
    using value_type = std::string_view;
    using size_type = std::size_t;

    LineasPractica() = default;
    explicit LineasPractica(std::string_view texto);
    // Cleans `texto` where it stands and keeps its buffer: no second copy of a large file.
    explicit LineasPractica(Texto&& texto);

    std::size_t size() const { return fines_.size(); }
    bool empty() const { return fines_.empty(); }
    std::string_view operator[](std::size_t i) const {
        const std::size_t inicio = i == 0 ? 0 : fines_[i - 1];
        return std::string_view(texto_).substr(inicio, fines_[i] - inicio);
    }
    std::string_view front() const { return (*this)[0]; }
    std::string_view back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    // Empties and gives the memory back.
    void clear();

    friend bool operator==(const LineasPractica&, const LineasPractica&) = default;
    friend bool operator==(const LineasPractica& a, const std::vector<Texto>& b);

private:
    Texto texto_;
    std::vector<std::uint32_t> fines_;
};
