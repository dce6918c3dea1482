// A window that makes its controls when they are first needed, not when the window is made:
// the program makes all its windows at start-up but shows only a few of them then. The
// controls are made when the window is first shown (setVisible) or when code that needs them
// asks first (PrepararControles).
#pragma once

class ControlesDiferidos {
public:
    virtual ~ControlesDiferidos() = default;

    // Makes the controls the first time; afterwards it does nothing.
    void PrepararControles() {
        if (preparados_) return;
        preparados_ = true;
        Construir();
    }
    bool ControlesPreparados() const { return preparados_; }

protected:
    virtual void Construir() = 0;

private:
    bool preparados_ = false;
};
