/* Measures a program's start-up from outside: exec to the map of its first top-level window, then its peak memory. */
#define _GNU_SOURCE
#include <X11/Xlib.h>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static long long now_us(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (long long)ts.tv_sec * 1000000LL + ts.tv_nsec / 1000;
}

static void usage(void) {
  fprintf(stderr,
          "usage: wait_mapped [-C dir] [-s settle_ms] [-t timeout_ms] -- program [args...]\n"
          "prints: <microseconds from exec to map> <peak resident kB>\n");
  exit(2);
}

/* VmHWM is the kernel's own high-water mark, so one read after the window settles catches the peak. */
static long read_hwm_kb(pid_t pid) {
  char path[64], line[256];
  long kb = -1;
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE* f = fopen(path, "r");
  if (!f) return -1;
  while (fgets(line, sizeof line, f))
    if (sscanf(line, "VmHWM: %ld kB", &kb) == 1) break;
  fclose(f);
  return kb;
}

static void end_child(pid_t pid) {
  kill(pid, SIGKILL);
  while (waitpid(pid, NULL, 0) < 0 && errno == EINTR) {
  }
}

int main(int argc, char** argv) {
  const char* dir = NULL;
  int settle_ms = 200, timeout_ms = 10000, opt;
  while ((opt = getopt(argc, argv, "+C:s:t:")) != -1) {
    switch (opt) {
      case 'C': dir = optarg; break;
      case 's': settle_ms = atoi(optarg); break;
      case 't': timeout_ms = atoi(optarg); break;
      default: usage();
    }
  }
  if (optind >= argc) usage();

  Display* dpy = XOpenDisplay(NULL);
  if (!dpy) {
    fprintf(stderr, "wait_mapped: cannot open display\n");
    return 1;
  }
  /* Without a window manager every top-level window is a child of the root, so its map is seen here. */
  XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
  XSync(dpy, True);
  fcntl(ConnectionNumber(dpy), F_SETFD, FD_CLOEXEC);

  /* The child stamps the time itself, so fork and chdir are not charged to the program. */
  long long* exec_stamp = mmap(NULL, sizeof *exec_stamp, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (exec_stamp == MAP_FAILED) {
    perror("wait_mapped: mmap");
    return 1;
  }
  *exec_stamp = 0;

  pid_t pid = fork();
  if (pid < 0) {
    perror("wait_mapped: fork");
    return 1;
  }
  if (pid == 0) {
    if (dir && chdir(dir) != 0) {
      perror("wait_mapped: chdir");
      _exit(127);
    }
    *exec_stamp = now_us();
    execvp(argv[optind], argv + optind);
    perror("wait_mapped: exec");
    _exit(127);
  }

  long long deadline = now_us() + (long long)timeout_ms * 1000;
  long long mapped_at = 0;
  while (!mapped_at) {
    while (XPending(dpy)) {
      XEvent ev;
      XNextEvent(dpy, &ev);
      /* Menus and tooltips are override-redirect; the main window is not. */
      if (ev.type == MapNotify && ev.xmap.event == DefaultRootWindow(dpy) && !ev.xmap.override_redirect) {
        mapped_at = now_us();
        break;
      }
    }
    if (mapped_at) break;
    int status;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      fprintf(stderr, "wait_mapped: %s ended before mapping a window\n", argv[optind]);
      return 1;
    }
    long long left = deadline - now_us();
    if (left <= 0) {
      fprintf(stderr, "wait_mapped: no window from %s within %d ms\n", argv[optind], timeout_ms);
      end_child(pid);
      return 1;
    }
    struct pollfd pfd = {ConnectionNumber(dpy), POLLIN, 0};
    poll(&pfd, 1, left > 50000 ? 50 : (int)(left / 1000) + 1);
  }

  long long started = *exec_stamp;
  usleep((useconds_t)settle_ms * 1000);
  long hwm = read_hwm_kb(pid);
  end_child(pid);
  XCloseDisplay(dpy);
  if (!started || hwm < 0) {
    fprintf(stderr, "wait_mapped: could not read the start time or the peak memory\n");
    return 1;
  }
  printf("%lld %ld\n", mapped_at - started, hwm);
  return 0;
}
