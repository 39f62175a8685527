#pragma once
// The company details, kept in the data folder's file HXR.VQD: fixed slots
// of 255 bytes at fixed offsets, each holding its field scrambled
// (Mod_Geral::CifrarTexto with the common password), left-aligned and
// padded with spaces, and a "%" at offset 5119 that makes the file at least
// 5120 bytes long. Bytes outside the slots carry nothing and are kept.

#include <QByteArray>
#include <QString>

class clsPersonal {
public:
    QString Sigla;
    QString Designacao;
    QString Morada;
    QString Localidade;
    QString CodPostal;

    // The company code, read from its own slot; no window writes it.
    const QString& Codigo() const { return codigo_; }

    // Fills the fields from the file of the current work drive. A missing
    // file in an existing data folder gives empty fields and is not created;
    // false when the folder is missing or the file cannot be read.
    bool Ler();

    // Stores the five fields, each trimmed of blanks. The file is replaced
    // as a whole (a temporary file renamed over it), so a failure leaves it
    // as it was. False when anything failed, or when a field is too long
    // for its slot (more than 127 characters).
    bool Gravar() const;

    // The file of the current work drive.
    static QString Caminho();

private:
    // The file's bytes after storing the fields over `anterior` (the old
    // contents; empty for a new file).
    QByteArray Dispor(QByteArray anterior) const;
    void Interpretar(const QByteArray& conteudo);

    QString codigo_;
};
