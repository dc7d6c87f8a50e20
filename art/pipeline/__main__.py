"""The command line of `art/build`."""

import argparse

from .target import discover, in_build_order


def main() -> None:
    parser = argparse.ArgumentParser(prog="art/build", description="Bakes the pictures and sounds under assets/.")
    parser.add_argument("names", nargs="*", metavar="target", help="a target or a sub-folder of art/ (default: all)")
    parser.add_argument("--list", action="store_true", help="show the targets")
    parser.add_argument("--force", action="store_true", help="run the chosen targets even if they are up to date")
    arguments = parser.parse_args()

    targets = discover()
    if arguments.list:
        for each in targets.values():
            print(f"{each.group:<12}{each.name:<22}{each.summary}")
        return

    wanted = [] if arguments.names else list(targets.values())
    for name in arguments.names:
        found = [targets[name]] if name in targets else [each for each in targets.values() if each.group == name]
        if not found:
            parser.error(f"no target or folder '{name}'; see --list")
        wanted += found

    order = in_build_order(wanted, targets)
    for number, each in enumerate(order, start=1):
        print(f"== {number}/{len(order)} {each.name}", flush=True)
        each.build(force=arguments.force and each in wanted)


if __name__ == "__main__":
    main()
