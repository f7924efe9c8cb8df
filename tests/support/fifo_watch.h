// A named pipe that tells whether anything opened it to read, without letting that reader hang.
// A reader's open of a pipe waits for a writer: a watcher thread stands ready as the writer,
// notes that a reader came and lets go at once, so the reader sees an empty pipe and goes on.
// Text that names the pipe as a resource (<img src=PIPE>) shows whether a widget read it as
// markup: the test fails instead of hanging.
//
//     test_support::FifoWatch pipe;
//     label->setText(("<img src=" + pipe.Path() + ">").c_str());
//     EXPECT_FALSE(pipe.Opened());
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

namespace test_support {

class FifoWatch {
public:
    // The pipe in a folder of its own (a short path: some places cut a long name).
    FifoWatch()
    {
        char folder[] = "/tmp/kiropipeXXXXXX";
        if (!::mkdtemp(folder))
            return;
        m_folder = folder;
        m_path = m_folder + "/pipe";
        m_made = ::mkfifo(m_path.c_str(), 0600) == 0;
        if (m_made)
            m_watcher = std::thread([this] { Watch(); });
    }
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;
    ~FifoWatch()
    {
        if (m_made) {
            // The watcher waits in its open for a reader: this one, opened without waiting,
            // wakes it to end.
            m_stopping = true;
            const int reader = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK);
            m_watcher.join();
            if (reader >= 0)
                ::close(reader);
        }
        if (!m_folder.empty()) {
            ::unlink(m_path.c_str());
            ::rmdir(m_folder.c_str());
        }
    }

    const std::string& Path() const { return m_path; }
    bool Made() const { return m_made; }
    // Whether anything opened the pipe to read so far.
    bool Opened() const { return m_opened; }

private:
    void Watch()
    {
        for (;;) {
            const int writer = ::open(m_path.c_str(), O_WRONLY);
            if (m_stopping) {
                if (writer >= 0)
                    ::close(writer);
                return;
            }
            if (writer >= 0) {
                m_opened = true;
                ::close(writer);
            }
        }
    }

    std::string m_folder;
    std::string m_path;
    bool m_made = false;
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_opened{false};
    std::thread m_watcher;
};

}   // namespace test_support
