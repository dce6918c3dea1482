// Debian's Spanish hunspell dictionary (hunspell-es), for the spelling check of the texts and
// for tools/palabras_teclas. Words are UTF-8.
#pragma once

#include <filesystem>
#include <hunspell.hxx>
#include <memory>
#include <string>

class Diccionario {
public:
    // `ruta` is the dictionary's path without ".aff" or ".dic"; the build sets TECLUMA_DICCIONARIO.
    explicit Diccionario(std::string ruta) : ruta_(std::move(ruta)) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(Aff(), ec) && std::filesystem::is_regular_file(Dic(), ec))
            h_ = std::make_unique<Hunspell>(Aff().c_str(), Dic().c_str());
    }

    bool Cargado() const { return h_ != nullptr; }
    std::string Aff() const { return ruta_ + ".aff"; }
    std::string Dic() const { return ruta_ + ".dic"; }

    // Hunspell's own judgement: a capitalised or upper-case form of a word is the word.
    bool Conoce(const std::string& palabra) const { return h_ && h_->spell(palabra); }

private:
    std::string ruta_;
    std::unique_ptr<Hunspell> h_;
};
