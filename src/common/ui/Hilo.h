// Base of the program's short background jobs: run() calls Execute().
#pragma once

#include <QThread>

class THilo : public QThread {
public:
    THilo();

    // Starts the job. The object frees itself once Execute returns; nobody waits for it.
    void Iniciar();

protected:
    virtual void Execute() = 0;

private:
    void run() final;
};
