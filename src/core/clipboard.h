/*
 * Declares the clipboard interface and an in-memory clipboard that holds either text or a file
 * list, never both: setting one clears the other.
 */
#pragma once

#include <QString>
#include <QStringList>

namespace vorlane {

// The system clipboard: Unicode text in and out, and lists of copied files in.
class Clipboard
{
public:
    virtual ~Clipboard() = default;
    virtual bool hasText() const = 0;
    virtual QString text() const = 0;
    virtual void setText(const QString &text) = 0;
    virtual QStringList fileList() const = 0;
    virtual void clear() = 0;
};

class MemoryClipboard : public Clipboard
{
public:
    bool hasText() const override { return m_hasText; }
    QString text() const override { return m_text; }
    void setText(const QString &text) override
    {
        m_text = text;
        m_hasText = true;
        m_files.clear();
    }
    QStringList fileList() const override { return m_files; }
    void setFileList(const QStringList &files)
    {
        m_files = files;
        m_text.clear();
        m_hasText = false;
    }
    void clear() override
    {
        m_text.clear();
        m_hasText = false;
        m_files.clear();
    }

private:
    QString m_text;
    // Kept apart from m_text so that setting an empty string still counts as text, while clear()
    // and setFileList() count as none.
    bool m_hasText = false;
    QStringList m_files;
};

} // namespace vorlane
