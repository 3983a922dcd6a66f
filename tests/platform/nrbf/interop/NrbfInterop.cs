// The other side of the saved-game format's interop test: the test-only classes of NrbfTestClasses.h
// declared in C#, and the sample graph of NrbfSampleGraph.h built and checked with the runtime's own
// binary formatter. "write FILE" serializes the five test messages into FILE; "check FILE" deserializes
// the five messages our writer put into FILE and compares them with the sample; exit code 0 when equal.
//
// Members the game writes as an enumeration's number are declared int here: the runtime's formatter
// writes an enumeration member as a nested value record, which the saved game's reader refuses. Boxed
// enumerations inside an object array are written by both as a record of their own, so params holds a
// real Colour.
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

// The runtime's formatter names the element class of an array member by the assembly it lives in, not
// through the binder, so this program is built as an assembly of the library name the test table uses.
[assembly: AssemblyVersion("1.0.0.0")]

namespace Zt {

[Serializable] public enum Colour { Red = 1, Green = 2, Blue = 3 }

[Serializable] public class Base {
    private long objID;
    public long ObjID { get { return objID; } set { objID = value; } }
}

[Serializable] public class Stats { public int games; public double ratio; }

[Serializable] public class Link : Base { public Link next; public Link prev; }

[Serializable] public class NodeList : List<Base> { public int maxLength = 5; }

[Serializable] public class Node : Base {
    public bool flag; public byte u8; public sbyte i8; public short i16; public ushort u16;
    public int i32; public uint u32; public long i64; public ulong u64; public float f; public double d;
    public int colour = 1; public int shade;
    public string name = ""; public string nick;
    public Node child; public Node peer; public Node boss;
    public Stats stats = new Stats();
    public int[] numbers = new int[0]; public int[] palette = new int[0]; public long[] triple = new long[3];
    public Node[] kids = new Node[0];
    public List<string> tags = new List<string>();
    public long[][] bands = new long[][] { new long[2], new long[2] };
    public Stats[] history = new Stats[0];
    public Node[] refused;
    public object[] @params = new object[0];
    public NodeList list;
    public object action;
}

// Our library and class names to this program's classes, and back.
class Binder : SerializationBinder {
    public const string Library = "ZorbaloTests, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    public override Type BindToType(string assemblyName, string typeName) {
        if (assemblyName == Library) return typeof(Node).Assembly.GetType(typeName, true);
        return null;
    }
    public override void BindToName(Type type, out string assemblyName, out string typeName) {
        Type element = type;
        while (element.IsArray) element = element.GetElementType();
        if (element.Assembly == typeof(Node).Assembly) { assemblyName = Library; typeName = type.FullName; }
        else { assemblyName = null; typeName = null; }
    }
}

static class Program {
    const string SampleName = "Zé Müller ação 日本";

    static Node Sample() {
        var n = new Node();
        n.ObjID = 42; n.flag = true; n.u8 = 255; n.i8 = -128; n.i16 = -32768; n.u16 = 65535;
        n.i32 = int.MinValue; n.u32 = uint.MaxValue; n.i64 = long.MinValue; n.u64 = ulong.MaxValue;
        n.f = -1.25f; n.d = -0.0; n.colour = 3; n.name = SampleName;
        n.stats.games = 7; n.stats.ratio = 0.5;
        n.numbers = new int[] { 1, -2, int.MaxValue };
        n.palette = new int[] { 3, 1 };
        n.triple = new long[] { long.MaxValue, 0, -1 };
        n.tags = new List<string> { "", "ação", "x" };
        n.bands = new long[][] { new long[] { -1, 5 }, new long[] { 6, -1 } };
        n.history = new Stats[] { new Stats { games = 1, ratio = 1.5 }, new Stats { games = 2, ratio = 2.5 } };
        var a = new Node(); a.ObjID = 1; a.name = "a";
        var b = new Node(); b.ObjID = 2; b.name = "b"; b.peer = a; b.boss = n;
        n.child = a; n.kids = new Node[] { a, null, b }; n.peer = b;
        n.refused = new Node[] { a, null, b };
        var link = new Link(); link.ObjID = 77;
        n.@params = new object[] { Colour.Green, -5, a, "text", link, null };
        n.list = new NodeList(); n.list.maxLength = 3; n.list.Add(a); n.list.Add(b); n.list.Add(a);
        return n;
    }

    static List<string> errors = new List<string>();
    static void Same(object expected, object actual, string what) {
        if (!Equals(expected, actual)) errors.Add(what + ": expected " + expected + ", got " + actual);
    }
    static void Check(bool ok, string what) { if (!ok) errors.Add(what); }
    static void SameArray<T>(T[] expected, T[] actual, string what) {
        Check(actual != null && actual.Length == expected.Length, what + " length");
        if (actual == null) return;
        for (int i = 0; i < Math.Min(expected.Length, actual.Length); ++i) Same(expected[i], actual[i], what + "[" + i + "]");
    }

    static void CheckSample(Node n) {
        Same(42L, n.ObjID, "objID"); Same(true, n.flag, "flag"); Same((byte)255, n.u8, "u8"); Same((sbyte)-128, n.i8, "i8");
        Same((short)-32768, n.i16, "i16"); Same((ushort)65535, n.u16, "u16"); Same(int.MinValue, n.i32, "i32");
        Same(uint.MaxValue, n.u32, "u32"); Same(long.MinValue, n.i64, "i64"); Same(ulong.MaxValue, n.u64, "u64");
        Same(-1.25f, n.f, "f"); Same(BitConverter.DoubleToInt64Bits(-0.0), BitConverter.DoubleToInt64Bits(n.d), "d bits");
        Same(3, n.colour, "colour"); Same(0, n.shade, "shade"); Same(SampleName, n.name, "name"); Same(null, n.nick, "nick");
        Same(7, n.stats.games, "stats.games"); Same(0.5, n.stats.ratio, "stats.ratio");
        SameArray(new int[] { 1, -2, int.MaxValue }, n.numbers, "numbers");
        SameArray(new int[] { 3, 1 }, n.palette, "palette");
        SameArray(new long[] { long.MaxValue, 0, -1 }, n.triple, "triple");
        SameArray(new string[] { "", "ação", "x" }, n.tags.ToArray(), "tags");
        Check(n.bands.Length == 2, "bands length");
        SameArray(new long[] { -1, 5 }, n.bands[0], "bands[0]"); SameArray(new long[] { 6, -1 }, n.bands[1], "bands[1]");
        Check(n.history.Length == 2 && n.history[1].games == 2 && n.history[1].ratio == 2.5, "history");
        Same(null, n.action, "action");
        Check(n.child != null && n.child.name == "a", "child");
        Check(n.kids.Length == 3 && ReferenceEquals(n.kids[0], n.child) && n.kids[1] == null && n.kids[2].name == "b", "kids");
        Check(ReferenceEquals(n.peer, n.kids[2]), "peer shared with kids[2]");
        Check(ReferenceEquals(n.kids[2].peer, n.child), "b.peer is a");
        Check(ReferenceEquals(n.kids[2].boss, n), "b.boss is the root");
        Check(n.refused.Length == 3 && ReferenceEquals(n.refused[0], n.child) && n.refused[1] == null &&
              ReferenceEquals(n.refused[2], n.kids[2]), "refused");
        Check(n.@params.Length == 6, "params length");
        Same(Colour.Green, n.@params[0], "params[0]"); Same(-5, n.@params[1], "params[1]");
        Check(ReferenceEquals(n.@params[2], n.child), "params[2] is a");
        Same("text", n.@params[3], "params[3]");
        Check(n.@params[4] is Link && ((Link)n.@params[4]).ObjID == 77, "params[4] is the link");
        Same(null, n.@params[5], "params[5]");
        Check(n.list != null && n.list.maxLength == 3 && n.list.Count == 3, "list");
        if (n.list != null && n.list.Count == 3)
            Check(ReferenceEquals(n.list[0], n.child) && ReferenceEquals(n.list[1], n.kids[2]) &&
                  ReferenceEquals(n.list[2], n.child), "list items shared");
    }

    static int Main(string[] args) {
        var formatter = new BinaryFormatter();
        formatter.Binder = new Binder();
        if (args.Length == 2 && args[0] == "write") {
            using (var file = File.Create(args[1])) {
                formatter.Serialize(file, SampleName);
                formatter.Serialize(file, -42);
                formatter.Serialize(file, 2.5);
                formatter.Serialize(file, Sample());
                formatter.Serialize(file, new List<string> { "x", "ü" });
            }
            return 0;
        }
        if (args.Length == 2 && args[0] == "check") {
            try {
                using (var file = File.OpenRead(args[1])) {
                    Same(SampleName, formatter.Deserialize(file), "text root");
                    Same(-42, formatter.Deserialize(file), "Int32 root");
                    Same(2.5, formatter.Deserialize(file), "Double root");
                    CheckSample((Node)formatter.Deserialize(file));
                    var list = (List<string>)formatter.Deserialize(file);
                    SameArray(new string[] { "x", "ü" }, list.ToArray(), "list of texts root");
                    Check(file.Position == file.Length, "the file holds more than five messages");
                }
            } catch (Exception e) {
                errors.Add(e.ToString());
            }
            foreach (var e in errors) Console.WriteLine(e);
            return errors.Count == 0 ? 0 : 1;
        }
        Console.WriteLine("usage: NrbfInterop write|check FILE");
        return 2;
    }
}

}
